/*
 * Checks TimeSpan, a signed 64-bit count of 100 ns ticks: its text form, rounding from floating
 * point, components and totals, arithmetic, and conversion to and from chrono durations. The tests
 * are independent and need no runtime. Several cases sit at the ends of the range, where the least
 * value is one tick larger in size than the greatest.
 */
#include "engine/core/Exceptions.h"
#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Days appear only when not zero, and the fraction only when not zero, but then with seven digits:
// 5 ms reads .0050000 and a single tick reads .0000001. Hours past 23 carry over, so 25 hours
// reads 1.01:00:00. The least value has no positive counterpart, so negating it before printing
// would not work.
TEST(TimeSpanTests, ConstantTextForm) {
    struct Row {
        TimeSpan span;
        std::string text;
    };
    const std::vector<Row> rows = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {-TimeSpan::FromSeconds(1), "-00:00:01"},
        {-TimeSpan(2, 0, 0, 0, 250), "-2.00:00:00.2500000"},
        {TimeSpan(25, 0, 0), "1.01:00:00"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.span.ToString(), row.text);
    }
    EXPECT_EQ(Format("left {0}", TimeSpan::FromMinutes(90)), "left 01:30:00");
}

TEST(TimeSpanTests, DoubleFactoriesRoundToTheMillisecond) {
    struct Row {
        TimeSpan span;
        std::int64_t ticks;
    };
    const std::vector<Row> rows = {
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(0.0005), 10000},
        {TimeSpan::FromSeconds(-0.0005), -10000},
        {TimeSpan::FromSeconds(1.0000001), TimeSpan::TicksPerSecond},
        {TimeSpan::FromMilliseconds(1.4999), 10000},
        {TimeSpan::FromMilliseconds(2.5), 30000},
        {TimeSpan::FromMinutes(0.5), 30 * TimeSpan::TicksPerSecond},
        {TimeSpan::FromHours(-1.5), -90 * TimeSpan::TicksPerMinute},
        {TimeSpan::FromDays(1.5), 36 * TimeSpan::TicksPerHour},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.span.Ticks(), row.ticks) << row.span.ToString();
    }
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    // Too large for the tick count, as infinity is below. Not a number gets the more general
    // exception, since it lies on neither side of the range.
    EXPECT_THROW(TimeSpan::FromDays(1e20), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(-INFINITY), ArgumentOutOfRangeException);
}

TEST(TimeSpanTests, ComponentsCarryTheSignAndTotalsAreExact) {
    // The sign applies to the whole span, so each component read back is negative, not just the
    // days.
    const TimeSpan span = -TimeSpan(1, 2, 30, 15, 500);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_EQ(span.Seconds(), -15);
    EXPECT_EQ(span.Milliseconds(), -500);

    const TimeSpan ninetyMinutes = TimeSpan::FromMinutes(90);
    // Compared without a tolerance, which works because these totals can be held exactly in a
    // double.
    EXPECT_EQ(ninetyMinutes.TotalHours(), 1.5);
    EXPECT_EQ(ninetyMinutes.TotalMinutes(), 90.0);
    EXPECT_EQ(ninetyMinutes.TotalSeconds(), 5400.0);
    EXPECT_EQ(ninetyMinutes.TotalMilliseconds(), 5400000.0);
    EXPECT_EQ(TimeSpan(12, 0, 0).TotalDays(), 0.5);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).TotalSeconds(), 1.5);
}

TEST(TimeSpanTests, ArithmeticComparesAndRefusesOverflow) {
    const TimeSpan a = TimeSpan::FromSeconds(10);
    const TimeSpan b = TimeSpan::FromSeconds(2.5);
    EXPECT_EQ(a + b, TimeSpan::FromSeconds(12.5));
    EXPECT_EQ(a - b, TimeSpan::FromSeconds(7.5));
    EXPECT_EQ(b - a, -TimeSpan::FromSeconds(7.5));
    EXPECT_LT(b, a);
    EXPECT_GT(a, TimeSpan::Zero);
    EXPECT_LT(TimeSpan::MinValue, -a);

    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan::FromTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan::FromTicks(1), ArgumentOutOfRangeException);
    // The positive result would be one tick above the maximum, so negation has to check as well.
    EXPECT_THROW(-TimeSpan::MinValue, ArgumentOutOfRangeException);
}

TEST(TimeSpanTests, ChronoConversion) {
    using namespace std::chrono_literals;
    EXPECT_EQ(TimeSpan::FromChrono(1500ms), TimeSpan::FromSeconds(1.5));
    // 250 ns is two and a half ticks. The rest is cut toward zero, giving 2 here and -2 below, not
    // -3.
    EXPECT_EQ(TimeSpan::FromChrono(250ns), TimeSpan::FromTicks(2));
    EXPECT_EQ(TimeSpan::FromChrono(-250ns), TimeSpan::FromTicks(-2));
    EXPECT_EQ(TimeSpan(1, 0, 0).ToChrono(), std::chrono::nanoseconds(1h));
    // Nanoseconds need a number 100 times the tick count, which does not fit in 64 bits at the top
    // of the range.
    EXPECT_THROW(TimeSpan::MaxValue.ToChrono(), ArgumentOutOfRangeException);
}

} // namespace
} // namespace engine
