#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed duration in ticks of 100 ns. Arithmetic that leaves the 64-bit tick range throws
// ArgumentOutOfRangeException instead of wrapping.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // The double forms round to the nearest millisecond, halves away from zero (so FromSeconds(0.0005)
    // is one millisecond). NaN throws ArgumentException, a value beyond the range
    // ArgumentOutOfRangeException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // Truncates to whole ticks.
    static constexpr TimeSpan FromChrono(std::chrono::nanoseconds duration) {
        return TimeSpan(duration.count() / 100);
    }
    // Throws ArgumentOutOfRangeException beyond the nanosecond range (about 292 years).
    std::chrono::nanoseconds ToChrono() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, each with the sign of the span: -1.5 h has Hours() -1 and Minutes() -30.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": days only when not zero, seven fraction digits only when there
    // is a fraction ("1.02:03:04.5000000", "-00:00:01").
    std::string ToString() const;

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

} // namespace engine
