/*
 * Checks the rounding helpers and the conversions from double to integer against tables of values.
 * The first table compares the two ways of treating halves, the second covers truncation and
 * rounding together with the integer limits. Rows cluster around the places where such code tends
 * to break: ties, negative values, range ends, infinities and NaN.
 */
#include "engine/math/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RoundingTests, HalvesGoToEvenOrAwayFromZero) {
    struct Row {
        double value;
        double toEven;
        double awayFromZero;
    };
    // The row 4503599627370497 is 2^52 + 1. Doubles of that size have no fractional part, so both
    // functions must return it unchanged; adding 0.5 first could shift it to a neighbour.
    const std::vector<Row> rows = {
        {0.5, 0.0, 1.0},
        {1.5, 2.0, 2.0},
        {2.5, 2.0, 3.0},
        {-0.5, -0.0, -1.0},
        {-1.5, -2.0, -2.0},
        {-2.5, -2.0, -3.0},
        {2.4, 2.0, 2.0},
        {2.6, 3.0, 3.0},
        // The largest double below one half: adding 0.5 and flooring would give 1.
        {0.49999999999999994, 0.0, 0.0},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
        {kInf, kInf, kInf},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(RoundToEven(row.value), row.toEven) << row.value;
        EXPECT_EQ(RoundAwayFromZero(row.value), row.awayFromZero) << row.value;
    }
    // The table can't show this, because -0.0 == 0.0 holds: the sign of zero needs its own check.
    // NaN is kept out of the table for a similar reason, as it equals nothing, itself included.
    EXPECT_TRUE(std::signbit(RoundToEven(-0.5)));
    EXPECT_TRUE(std::isnan(RoundToEven(kNaN)));
}

TEST(RoundingTests, ConversionsClampAndMapNaNToZero) {
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr std::int64_t longMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t longMin = std::numeric_limits<std::int64_t>::min();
    struct Row {
        double value;
        int truncated;
        std::int64_t truncated64;
        // Halves go to even here: 2.5 gives 2 and 3.5 gives 4.
        int rounded;
    };
    // The literal 9223372036854775807.0 becomes 2^63 as a double, one above the largest 64-bit
    // value, so that row tests the clamp. Casting such a value directly would be undefined
    // behaviour.
    const std::vector<Row> rows = {
        {1.9, 1, 1, 2},
        {-1.9, -1, -1, -2},
        {2.5, 2, 2, 2},
        {3.5, 3, 3, 4},
        {-2.5, -2, -2, -2},
        {2147483647.4, intMax, 2147483647, intMax},
        {2147483647.5, intMax, 2147483647, intMax},
        {-2147483648.9, intMin, -2147483648, intMin},
        {1e10, intMax, 10000000000, intMax},
        {-1e10, intMin, -10000000000, intMin},
        {9223372036854775807.0, intMax, longMax, intMax},
        {-9223372036854775808.0, intMin, longMin, intMin},
        {1e300, intMax, longMax, intMax},
        {kInf, intMax, longMax, intMax},
        {-kInf, intMin, longMin, intMin},
        {kNaN, 0, 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TruncateToInt(row.value), row.truncated) << row.value;
        EXPECT_EQ(TruncateToInt64(row.value), row.truncated64) << row.value;
        EXPECT_EQ(RoundToInt(row.value), row.rounded) << row.value;
    }
}

} // namespace
} // namespace engine
