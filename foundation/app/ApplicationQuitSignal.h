#pragma once

namespace foundation {

// The application is quitting; fired before player data is written. No payload.
struct ApplicationQuitSignal {};

} // namespace foundation
