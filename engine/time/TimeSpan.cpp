/*
 * Builds durations from calendar-like units, does checked arithmetic on them and prints them. The
 * double factories go through Interval and the integer constructors through FromMillisecondCount;
 * both reach whole milliseconds first and check the range before scaling to ticks. The operators
 * work on ticks directly and detect overflow before a result is built, so a throwing += or -=
 * leaves its left operand unchanged.
 */
#include "engine/time/TimeSpan.h"

#include "engine/core/Exceptions.h"
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";

[[noreturn]] void ThrowTooLong(const std::string& actual) {
    throw ArgumentOutOfRangeException("value", actual, kTooLong);
}

TimeSpan Interval(double value, double millisecondsPerUnit) {
    // NaN needs its own test: it compares false with both limits below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.", "value");
    }
    // The cast below truncates toward zero, so the half added in the value's direction does the
    // rounding: -0.0026 s gives -2.6 - 0.5 = -3.1, then -3 ms or -30000 ticks.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond);
    // Infinities are rejected here too.
    if (milliseconds > limit || milliseconds < -limit) {
        ThrowTooLong(engine::ToString(value));
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromMillisecondCount(std::int64_t milliseconds) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond;
    if (milliseconds > limit || milliseconds < -limit) {
        ThrowTooLong(std::to_string(milliseconds));
    }
    return TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
}

} // namespace

// Widening to 64 bits before multiplying keeps large int arguments from overflowing ahead of the
// range check. Parts may differ in sign: 1 hour and -30 minutes make 3600 - 1800 = 1800 seconds.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromMillisecondCount(
          (static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds) * 1000)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromMillisecondCount((static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
                                     static_cast<std::int64_t>(minutes) * 60 + seconds) *
                                        1000 +
                                    milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86400000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

std::chrono::nanoseconds TimeSpan::ToChrono() const {
    std::int64_t nanoseconds = 0;
    // A tick is 100 ns, so large spans that are valid in ticks can overflow here.
    if (__builtin_mul_overflow(ticks_, std::int64_t{100}, &nanoseconds)) {
        throw ArgumentOutOfRangeException("value", ToString(), "The duration does not fit in nanoseconds.");
    }
    return std::chrono::nanoseconds(nanoseconds);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        // The exception reports the right-hand operand, as there is no valid sum to show.
        ThrowTooLong(other.ToString());
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        ThrowTooLong(other.ToString());
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
    if (ticks_ == std::numeric_limits<std::int64_t>::min()) {
        throw ArgumentOutOfRangeException("value", ToString(),
                                          "Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
    // The magnitude as unsigned, so that MinValue prints too.
    const auto magnitude = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t timeOfDay = magnitude % TicksPerDay;
    std::string text = ticks_ < 0 ? "-" : "";
    if (days != 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", timeOfDay / TicksPerHour, timeOfDay / TicksPerMinute % 60,
                        timeOfDay / TicksPerSecond % 60);
    if (const std::uint64_t fraction = timeOfDay % TicksPerSecond; fraction != 0) {
        // Padding to seven digits keeps the place value: 5000 ticks print as ".0005000", not
        // ".5000".
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

} // namespace engine
