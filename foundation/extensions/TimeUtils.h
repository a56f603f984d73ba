#pragma once

#include <chrono>

namespace foundation::TimeUtils {

// 1970-01-01 00:00:00 UTC.
inline constexpr std::chrono::system_clock::time_point EpochTime{};

// Milliseconds from EpochTime to the current UTC time of engine::Clock, fraction included.
double LocalMilliSeconds();

} // namespace foundation::TimeUtils
