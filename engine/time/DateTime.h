#pragma once

#include "engine/time/TimeSpan.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00 (proleptic Gregorian),
// with the kind telling whether it is UTC, local or unspecified. Comparison and equality look at
// the ticks only. "Now" comes from engine::Clock::Current(); local time is UTC plus the clock's
// current offset.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01 00:00 UTC.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException for ticks outside [MinTicks, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throw ArgumentOutOfRangeException for a date or time that does not exist (Feb 30, hour 24).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    // Throws ArgumentOutOfRangeException for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // All Add* keep the kind and throw ArgumentOutOfRangeException when the result leaves the
    // calendar. The double forms round to the nearest millisecond, halves away from zero.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    // The day is clamped to the end of the target month: Jan 31 + 1 month = Feb 28 (29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan value) { return *this = *this + value; }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Utc stays; Local and Unspecified are taken as local and moved by the clock's offset. The
    // result is clamped to the calendar.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    // The instant, read as ToUniversalTime() does. Throws ArgumentOutOfRangeException outside the
    // clock's range (about the years 1678 to 2261).
    std::chrono::system_clock::time_point ToTimePoint() const;
    // A Utc date for the instant, truncated to whole ticks.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point instant);

    // "MM/dd/yyyy HH:mm:ss", the invariant general form.
    std::string ToString() const;
    // Custom patterns (yyyy yy y MM M dd d HH H hh h mm m ss s f..fffffff F..FFFFFFF tt t K, ':', '/',
    // quoted literals, '\' escapes, '%' for a lone specifier) and the standard "G", "s", "o"/"O".
    // Unsupported specifiers throw FormatException.
    std::string ToString(std::string_view format) const;
    // "yyyy-MM-ddTHH:mm:ss", a fraction without trailing zeros when there is one, then "Z", the
    // local offset ("+01:00") or nothing by kind: the form player data stores dates in.
    std::string ToIsoString() const;

    // Reads exactly the given pattern (same specifiers as ToString). A missing date takes today's,
    // a missing time midnight. "K" gives the kind as TryParseRoundTrip does.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    // ISO 8601 "yyyy-MM-ddTHH:mm:ss[.fraction][Z|+hh:mm|-hh:mm]" with 0 to 7 fraction digits:
    // "Z" gives a Utc date, an offset a Local date converted with the clock's offset, none an
    // Unspecified one.
    static bool TryParseRoundTrip(std::string_view text, DateTime& result);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int /*unchecked*/) : ticks_(ticks), kind_(kind) {}
    DateTime AddRounded(double value, double millisecondsPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{621355968000000000, DateTimeKind::Utc, 0};

} // namespace engine
