#include "engine/math/Rounding.h"

#include <cmath>
#include <limits>

namespace engine {

double RoundToEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    // Exact: |value| < 2^52 has a representable fraction, larger values are already whole.
    const double fraction = value - floor;
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        result = floor + 1.0;
    }
    // -0.5 rounds to -0, not +0.
    return std::copysign(result, value);
}

double RoundAwayFromZero(double value) { return std::round(value); }

namespace {
template <typename Int>
Int ClampedTruncate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits of a two's-complement type are powers of two (minus one for the top), so
    // -2^(n-1) and 2^(n-1) are exact doubles to compare against.
    constexpr double upper = -static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= upper) {
        return std::numeric_limits<Int>::max();
    }
    if (value <= lower) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(value);
}
} // namespace

int TruncateToInt(double value) { return ClampedTruncate<int>(value); }

std::int64_t TruncateToInt64(double value) { return ClampedTruncate<std::int64_t>(value); }

int RoundToInt(double value) { return ClampedTruncate<int>(RoundToEven(value)); }

} // namespace engine
