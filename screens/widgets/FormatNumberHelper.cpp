/*
 * Words a time span by its largest non-zero unit, testing from days down to seconds.
 */
#include "screens/widgets/FormatNumberHelper.h"

#include "engine/text/Format.h"

namespace screens::FormatNumberHelper {

std::string ToShortTimeString(const engine::TimeSpan& timeSpan) {
    const auto unit = [](int n, const char* one, const char* many) { return engine::Format(n < 2 ? one : many, n); };
    // The first positive component wins: 90 minutes have an hour component of 1 and give "1 hour".
    if (timeSpan.Days() > 0) return unit(timeSpan.Days(), "{0} day", "{0} days");
    if (timeSpan.Hours() > 0) return unit(timeSpan.Hours(), "{0} hour", "{0} hours");
    if (timeSpan.Minutes() > 0) return unit(timeSpan.Minutes(), "{0} minute", "{0} minutes");
    return unit(timeSpan.Seconds(), "{0} second", "{0} seconds");
}

} // namespace screens::FormatNumberHelper
