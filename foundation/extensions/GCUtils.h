#pragma once

namespace foundation::GCUtils {

// A full memory clean-up after a heavy phase (the main scene's loading): gives heap memory that
// is no longer in use back to the system. There is no collector to run.
void ForceGCWithLOH();

} // namespace foundation::GCUtils
