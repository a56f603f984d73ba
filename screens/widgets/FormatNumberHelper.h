#pragma once

#include "engine/time/TimeSpan.h"

#include <string>

namespace screens::FormatNumberHelper {

// The span's largest non-zero component (days, hours, minutes, else seconds) as "2 hours",
// "1 day", "0 second": a component, not a total, so 1 day 23 hours is "1 day".
std::string ToShortTimeString(const engine::TimeSpan& timeSpan);

} // namespace screens::FormatNumberHelper
