#pragma once

#include "foundation/timeline/TimelineCurve.h"

#include <string>

namespace foundation::TextCounter {

// A counting clip's progress t in [0, 1]: `curve` for Custom, else (local time, plus half the
// frame time when halfFrame) over the duration; a clip without duration counts as done.
double Progress(TimelineCurve curveType, float curve, double localTime, double duration, double frameTime,
                bool halfFrame);

// start + (end - start) * t, rounded to 3 decimal places, halves to the even digit.
double Value(double startValue, double endValue, double t);

// The counter's text: `format` with Value(...) as {0}; integral rounds that value once more to a
// whole number (halves to even) first.
std::string Text(const std::string& format, double startValue, double endValue, double t, bool integral);

} // namespace foundation::TextCounter
