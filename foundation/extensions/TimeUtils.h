#pragma once

#include "engine/time/DateTime.h"

namespace foundation::TimeUtils {

// 1970-01-01 00:00:00 UTC.
inline constexpr engine::DateTime EpochTime = engine::DateTime::UnixEpoch;

// Milliseconds from EpochTime to the current UTC time of engine::Clock, fraction included.
double LocalMilliSeconds();

} // namespace foundation::TimeUtils
