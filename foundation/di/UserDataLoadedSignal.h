#pragma once

namespace foundation {

// All player data is loaded and installed; fired once at start-up. No payload.
struct UserDataLoadedSignal {};

} // namespace foundation
