/*
 * Computes a counting clip's progress, its value and its text, in that order, as pure functions
 * without state.
 */
#include "foundation/timeline/TextCounter.h"

#include "engine/math/Rounding.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>

namespace foundation::TextCounter {

double Progress(TimelineCurve curveType, float curve, double localTime, double duration, double frameTime,
                bool halfFrame) {
    double t = 1.0;
    if (curveType == TimelineCurve::Custom) {
        t = curve;
    } else if (duration > 0.0) {
        // At 1.99 s of a 2 s clip with 0.04 s frames, the half frame gives 2.01 / 2 = 1.005, later
        // clamped to 1.
        t = (localTime + (halfFrame ? frameTime * 0.5 : 0.0)) / duration;
    }
    // Past the clip's end (the half-frame term) or a stray curve value would overshoot endValue.
    return std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
}

double Value(double startValue, double endValue, double t) {
    return engine::RoundToEven((startValue + (endValue - startValue) * t) * 1000.0) / 1000.0;
}

std::string Text(const std::string& format, double startValue, double endValue, double t, bool integral) {
    const double value = Value(startValue, endValue, t);
    // Rounding twice can differ from rounding once: 3.4996 becomes 3.5, then 4.
    if (integral) return engine::Format(format, engine::RoundToInt(value));
    return engine::Format(format, static_cast<float>(value));
}

} // namespace foundation::TextCounter
