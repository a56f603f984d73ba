/*
 * Measures Unix time in UTC, so the device's time zone has no effect.
 */
#include "foundation/extensions/TimeUtils.h"

namespace foundation::TimeUtils {

double LocalMilliSeconds() { return (engine::DateTime::UtcNow() - EpochTime).TotalMilliseconds(); }

} // namespace foundation::TimeUtils
