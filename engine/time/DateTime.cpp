/*
 * Converts between a tick count plus a kind and calendar fields or text. DateToTicks and
 * CivilFromTicks are the two directions of the calendar arithmetic. FormatPattern and ParsePattern
 * walk the same pattern letters, one to write and one to read, but the first throws on a bad
 * pattern while the second returns false. Parsing collects fields in a ParsedDate, which
 * TryParseExact completes and checks before ComposeParsed makes ticks. Arithmetic checks its range
 * and throws, whereas the conversions between local and universal time clamp to the calendar. The
 * current time and the local offset come from the shared Clock.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Clock.h"
#include "engine/text/Ascii.h"
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Entry m holds the days up to the end of month m, so month m starts at entry m - 1 and has
// days[m] - days[m - 1] days: April in a common year is 120 - 90 = 30.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// Ticks of 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
// Add* in milliseconds stays strictly inside the calendar's span.
constexpr double kMaxMilliseconds = 315537897600000.0;

constexpr const char* kBadDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* kBadTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* kBadArithmetic = "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* kBadFormat = "Input string was not in a correct format.";

// The invariant patterns of the standard formats.
constexpr std::string_view kGeneralPattern = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view kSortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
// The point stays outside the quotes because ParsePattern makes a fraction optional only after a
// bare '.'; quoted, it would be required and a time such as "12:30:05" would fail.
constexpr std::string_view kIsoPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK";

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

// Counts the whole days before the date: 365 per full year, the leap days so far, then the table.
// For 1970-01-01, y is 1969 and n = 718685 + 492 - 19 + 4 = 719162, which gives kUnixEpochTicks.
// The date must be valid already, as month indexes the table unchecked.
std::int64_t DateToTicks(int year, int month, int day) {
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

bool IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return day <= days[month] - days[month - 1];
}

bool IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear; // 1-based
};

// Peels off blocks of 400, 100, 4 and 1 years from the zero-based day number. Dividing by the
// 100-year and 1-year blocks can give 4 on the last day of a longer block, which is why both are
// capped at 3. For 0400-12-31, n is 146096: y100 is 4, capped to 3, y4 is 24, y1 is 4, capped to
// 3, leaving n = 365, the 366th day of year 400.
CivilDate CivilFromTicks(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * 365;
    // y1 == 3 is the fourth year of its block. In the last block of a century (y4 == 24) that is
    // the century year, a leap year only when it closes the 400 years (y100 == 3).
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 32 days, so n / 32 + 1 never overshoots and the loop only moves up.
    // On 1 March of a common year n is 59: the guess is 2, and 59 >= days[2] makes it 3.
    int month = (n >> 5) + 1;
    while (n >= days[month]) {
        ++month;
    }
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days[month - 1] + 1, n + 1};
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

// The offset is the clock's at the moment of the call; no date is passed, so conversions and 'K'
// use the present offset whatever date is handled.
std::int64_t LocalOffsetTicks() {
    return Clock::CurrentShared()->UtcOffset().count() * TimeSpan::TicksPerMinute;
}

// "+01:00", "-05:30".
std::string OffsetText(std::int64_t offsetTicks) {
    const std::int64_t minutes = offsetTicks / TimeSpan::TicksPerMinute;
    // The sign is split off first because dividing a negative count would put it on both parts:
    // -90 minutes is -1 and -30, but prints as "-01:30".
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// One character names a standard format; anything else, the empty text included, passes through as
// a custom pattern. TryParseExact tests the letter itself beforehand because this throws.
std::string_view ExpandStandard(std::string_view format) {
    if (format.size() != 1) {
        return format;
    }
    switch (format[0]) {
    case 'G':
        return kGeneralPattern;
    case 's':
        return kSortablePattern;
    case 'o':
    case 'O':
        return kRoundTripPattern;
    default:
        throw FormatException(kBadFormat);
    }
}

std::size_t RepeatCount(std::string_view format, std::size_t i) {
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i]) {
        ++n;
    }
    return n;
}

// width is a minimum, so nothing is cut: 5 with width 4 gives "0005" and 2024 with width 3 gives
// "2024".
void AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
    out += fmt::format("{:0{}}", value, width);
}

// Each turn handles one token at i and then skips tokenLen characters, so a case that consumes
// something other than its run of equal letters must set tokenLen. A throw leaves out partly
// written.
void FormatPattern(const DateTime& date, std::string_view format, std::string& out) {
    const CivilDate civil = CivilFromTicks(date.Ticks());
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        std::size_t tokenLen = RepeatCount(format, i);
        switch (ch) {
        case 'h': {
            const int hour = date.Hour() % 12;
            // Hours 0 and 12 both print as 12. Letters beyond two are consumed without widening
            // the number, here and for H, m and s.
            AppendPadded(out, hour == 0 ? 12 : hour, std::min<std::size_t>(tokenLen, 2));
            break;
        }
        case 'H':
            AppendPadded(out, date.Hour(), std::min<std::size_t>(tokenLen, 2));
            break;
        case 'm':
            AppendPadded(out, date.Minute(), std::min<std::size_t>(tokenLen, 2));
            break;
        case 's':
            AppendPadded(out, date.Second(), std::min<std::size_t>(tokenLen, 2));
            break;
        case 'f':
        case 'F': {
            if (tokenLen > 7) {
                throw FormatException(kBadFormat);
            }
            // Ticks within the second have seven digits; each division drops one, truncating. With
            // "fff", 50000 ticks (5 ms) become 5 after four divisions and are padded to "005".
            std::int64_t fraction = date.Ticks() % TimeSpan::TicksPerSecond;
            for (std::size_t k = tokenLen; k < 7; ++k) {
                fraction /= 10;
            }
            std::string digits = fmt::format("{:0{}}", fraction, tokenLen);
            if (ch == 'F') {
                while (!digits.empty() && digits.back() == '0') {
                    digits.pop_back();
                }
                // No fraction at all also drops the point written before it.
                if (digits.empty() && !out.empty() && out.back() == '.') {
                    out.pop_back();
                }
            }
            out += digits;
            break;
        }
        case 't': {
            const std::string_view designator = date.Hour() < 12 ? "AM" : "PM";
            out += tokenLen == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'd':
            if (tokenLen > 2) {
                throw FormatException(kBadFormat);
            }
            AppendPadded(out, civil.day, tokenLen);
            break;
        case 'M':
            if (tokenLen > 2) {
                throw FormatException(kBadFormat);
            }
            AppendPadded(out, civil.month, tokenLen);
            break;
        case 'y':
            AppendPadded(out, tokenLen <= 2 ? civil.year % 100 : civil.year, tokenLen);
            break;
        case 'K':
            tokenLen = 1;
            if (date.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (date.Kind() == DateTimeKind::Local) {
                out += OffsetText(LocalOffsetTicks());
            }
            break;
        case 'z':
        case 'g':
            throw FormatException(kBadFormat);
        case '\'':
        case '"': {
            const auto end = format.find(ch, i + 1);
            if (end == std::string_view::npos) {
                throw FormatException(kBadFormat);
            }
            out += format.substr(i + 1, end - i - 1);
            tokenLen = end - i + 1;
            break;
        }
        case '%':
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                throw FormatException(kBadFormat);
            }
            // Passes the next character alone as a pattern, so "%d" prints the day without padding
            // where "d" by itself would be taken as a standard format and refused. Refusing "%%"
            // keeps the recursion one level deep.
            FormatPattern(date, format.substr(i + 1, 1), out);
            tokenLen = 2;
            break;
        case '\\':
            if (i + 1 >= format.size()) {
                throw FormatException(kBadFormat);
            }
            out += format[i + 1];
            tokenLen = 2;
            break;
        default:
            // ':' and '/' are the invariant separators, written as they stand.
            out += ch;
            tokenLen = 1;
            break;
        }
        i += tokenLen;
    }
}

// What a pattern read from a text; unset fields are -1.
struct ParsedDate {
    int year = -1;
    int month = -1;
    int day = -1;
    // Time fields start at 0 rather than -1, so a pattern without them means midnight; the -1
    // fields are those for which TryParseExact must know whether they were read.
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0; // ticks
    int meridiem = -1;         // 0 AM, 1 PM
    enum class Zone { None, Utc, Offset } zone = Zone::None;
    std::int64_t offsetTicks = 0;
};

// A cursor over a borrowed text. Take and TakeIgnoreCase move it only on a match; Digits may move
// it even when it fails, which is acceptable only while ParsePattern gives up at the first
// failure. pos_ never passes the end, so size() - pos_ can't wrap.
class PatternReader {
public:
    explicit PatternReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool Take(char c) {
        if (!Peek(c)) {
            return false;
        }
        ++pos_;
        return true;
    }
    bool TakeIgnoreCase(std::string_view word) {
        if (text_.size() - pos_ < word.size() || !ascii::EqualsIgnoreCase(text_.substr(pos_, word.size()), word)) {
            return false;
        }
        pos_ += word.size();
        return true;
    }
    std::size_t DigitsAhead(std::size_t maxDigits) const {
        std::size_t n = 0;
        while (n < maxDigits && pos_ + n < text_.size() && ascii::IsDigit(text_[pos_ + n])) {
            ++n;
        }
        return n;
    }
    // Between minDigits and maxDigits ASCII digits.
    bool Digits(std::size_t minDigits, std::size_t maxDigits, std::int64_t& value) {
        value = 0;
        std::size_t n = 0;
        while (n < maxDigits && pos_ < text_.size() && ascii::IsDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
            ++n;
        }
        return n >= minDigits;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Digits of an h/H/m/s/d/M token: one letter takes one or two digits, two letters exactly two.
bool TakeField(PatternReader& reader, std::size_t tokenLen, int& field) {
    std::int64_t value = 0;
    if (!reader.Digits(tokenLen == 1 ? 1 : 2, 2, value)) {
        return false;
    }
    field = static_cast<int>(value);
    return true;
}

// Walks format and text together, filling parsed as it goes; a field read twice keeps the later
// value. Ranges such as month or minute are left to TryParseExact, and so is the check that the
// text is used up.
bool ParsePattern(PatternReader& reader, std::string_view format, ParsedDate& parsed) {
    bool pointBeforeFraction = false;
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        std::size_t tokenLen = RepeatCount(format, i);
        // The flag is taken and cleared on every turn, so only the token directly after a point
        // sees it.
        const bool afterPoint = pointBeforeFraction;
        pointBeforeFraction = false;
        switch (ch) {
        case 'd':
        case 'M':
        case 'h':
        case 'H':
        case 'm':
        case 's': {
            if ((ch == 'd' || ch == 'M') && tokenLen > 2) {
                return false;
            }
            int& field = ch == 'd' ? parsed.day
                         : ch == 'M' ? parsed.month
                         : ch == 'm' ? parsed.minute
                         : ch == 's' ? parsed.second
                                     : parsed.hour;
            if (!TakeField(reader, std::min<std::size_t>(tokenLen, 2), field)) {
                return false;
            }
            break;
        }
        case 'y': {
            std::int64_t value = 0;
            if (tokenLen <= 2) {
                if (!reader.Digits(tokenLen, 2, value)) {
                    return false;
                }
                // Two-digit years fall in 1950..2049.
                value += value > 49 ? 1900 : 2000;
            } else if (!reader.Digits(tokenLen, tokenLen, value) || value > 9999) {
                return false;
            }
            parsed.year = static_cast<int>(value);
            break;
        }
        case 'f':
        case 'F': {
            if (tokenLen > 7) {
                return false;
            }
            const std::size_t digits = reader.DigitsAhead(tokenLen);
            // f wants exactly its count of digits, F takes up to that many. After a point that was
            // present F needs at least one, so "12:30:05." is refused.
            const std::size_t minDigits = ch == 'f' ? tokenLen : (afterPoint ? 1 : 0);
            if (digits < minDigits) {
                return false;
            }
            std::int64_t value = 0;
            reader.Digits(digits, digits, value);
            // Scales what was read to seven digits, the tick's resolution: "25" becomes 2500000
            // ticks, a quarter of a second.
            for (std::size_t k = digits; k < 7; ++k) {
                value *= 10;
            }
            parsed.fraction = value;
            break;
        }
        case 't':
            if (tokenLen == 1 ? reader.TakeIgnoreCase("A") : reader.TakeIgnoreCase("AM")) {
                parsed.meridiem = 0;
            } else if (tokenLen == 1 ? reader.TakeIgnoreCase("P") : reader.TakeIgnoreCase("PM")) {
                parsed.meridiem = 1;
            } else {
                return false;
            }
            break;
        case 'K':
            tokenLen = 1;
            // Neither 'Z' nor a sign is also accepted: nothing is consumed and zone stays None. An
            // offset must be two digits, a colon and two digits; "-05:30" is 330 minutes, negated.
            if (reader.Take('Z')) {
                parsed.zone = ParsedDate::Zone::Utc;
            } else if (reader.Peek('+') || reader.Peek('-')) {
                const bool negative = reader.Peek('-');
                reader.Take(negative ? '-' : '+');
                std::int64_t hours = 0;
                std::int64_t minutes = 0;
                if (!reader.Digits(2, 2, hours) || !reader.Take(':') || !reader.Digits(2, 2, minutes) ||
                    hours > 14 || minutes > 59) {
                    return false;
                }
                const std::int64_t offset = (hours * 60 + minutes) * TimeSpan::TicksPerMinute;
                parsed.zone = ParsedDate::Zone::Offset;
                parsed.offsetTicks = negative ? -offset : offset;
            }
            break;
        case 'z':
        case 'g':
            return false;
        case '\'':
        case '"': {
            const auto end = format.find(ch, i + 1);
            if (end == std::string_view::npos) {
                return false;
            }
            for (const char literal : format.substr(i + 1, end - i - 1)) {
                if (!reader.Take(literal)) {
                    return false;
                }
            }
            tokenLen = end - i + 1;
            break;
        }
        case '%':
            if (i + 1 >= format.size() || format[i + 1] == '%' ||
                !ParsePattern(reader, format.substr(i + 1, 1), parsed)) {
                return false;
            }
            tokenLen = 2;
            break;
        case '\\':
            if (i + 1 >= format.size() || !reader.Take(format[i + 1])) {
                return false;
            }
            tokenLen = 2;
            break;
        case '.':
            tokenLen = 1;
            if (reader.Take('.')) {
                pointBeforeFraction = i + 1 < format.size() && format[i + 1] == 'F';
            } else if (i + 1 < format.size() && format[i + 1] == 'F') {
                // "ss.FFF" also reads a time without any fraction.
                tokenLen += RepeatCount(format, i + 1);
            } else {
                return false;
            }
            break;
        default:
            tokenLen = 1;
            if (!reader.Take(ch)) {
                return false;
            }
            break;
        }
        i += tokenLen;
    }
    return true;
}

// The kind a parsed zone gives: "Z" stays UTC, an offset becomes local time.
bool ComposeParsed(const ParsedDate& parsed, std::int64_t dateTicks, DateTime& result) {
    // A parsed offset is removed to reach universal time and the clock's own is added:
    // "12:00+02:00" under a clock at +01:00 is 12 - 2 + 1 = 11:00 local.
    std::int64_t ticks = dateTicks + parsed.hour * TimeSpan::TicksPerHour +
                         parsed.minute * TimeSpan::TicksPerMinute + parsed.second * TimeSpan::TicksPerSecond +
                         parsed.fraction;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (parsed.zone == ParsedDate::Zone::Utc) {
        kind = DateTimeKind::Utc;
    } else if (parsed.zone == ParsedDate::Zone::Offset) {
        ticks = ticks - parsed.offsetTicks + LocalOffsetTicks();
        kind = DateTimeKind::Local;
    }
    // An offset can push a date at the calendar's edge outside it, so this returns false instead
    // of letting the constructor throw.
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        return false;
    }
    result = DateTime(ticks, kind);
    return true;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("ticks", std::to_string(ticks),
                                          "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (!IsValidDate(year, month, day)) {
        throw ArgumentOutOfRangeException("", fmt::format("{}-{}-{}", year, month, day), kBadDate);
    }
    if (!IsValidTime(hour, minute, second)) {
        throw ArgumentOutOfRangeException("", fmt::format("{}:{}:{}", hour, minute, second), kBadTime);
    }
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("millisecond", std::to_string(millisecond),
                                          "Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')");
    }
    ticks_ = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    // floor rounds towards the past on both sides of 1970, where a plain cast would round earlier
    // instants up. A clock outside the calendar is clamped, unlike in FromTimePoint, where the
    // constructor throws.
    const auto since = Clock::CurrentShared()->UtcNow().time_since_epoch();
    return DateTime(ClampTicks(kUnixEpochTicks + std::chrono::floor<TickDuration>(since).count()), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    // One clock object serves both readings, so the time and the offset can't come from two clocks
    // if the shared one is replaced in between.
    const auto clock = Clock::CurrentShared();
    const auto since = clock->UtcNow().time_since_epoch();
    const std::int64_t ticks = kUnixEpochTicks + std::chrono::floor<TickDuration>(since).count() +
                               clock->UtcOffset().count() * TimeSpan::TicksPerMinute;
    return DateTime(ClampTicks(ticks), DateTimeKind::Local);
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("month", std::to_string(month), "Month must be between one and twelve.");
    }
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("year", std::to_string(year), "Year must be between 1 and 9999.");
    }
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear; }

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares with the room left on each side instead of adding first, since ticks_ + value could
    // overflow before a check saw it.
    if (value > MaxTicks - ticks_ || value < MinTicks - ticks_) {
        throw ArgumentOutOfRangeException("value", std::to_string(value), kBadArithmetic);
    }
    return DateTime(ticks_ + value, kind_, 0);
}

DateTime DateTime::AddRounded(double value, double millisecondsPerUnit) const {
    // Half a unit away from zero plus the truncating cast below rounds to whole milliseconds:
    // 0.0625 s is 62.5 + 0.5 = 63 ms, and -0.0625 s is -63.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // NaN fails both comparisons, so it is refused explicitly.
    if (std::isnan(milliseconds) || milliseconds <= -kMaxMilliseconds || milliseconds >= kMaxMilliseconds) {
        throw ArgumentOutOfRangeException("value", engine::ToString(value), kBadArithmetic);
    }
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double value) const { return AddRounded(value, 86400000.0); }
DateTime DateTime::AddHours(double value) const { return AddRounded(value, 3600000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddRounded(value, 60000.0); }
DateTime DateTime::AddSeconds(double value) const { return AddRounded(value, 1000.0); }
DateTime DateTime::AddMilliseconds(double value) const { return AddRounded(value, 1.0); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("months", std::to_string(months), "Months value must be between +/-120000.");
    }
    const CivilDate civil = CivilFromTicks(ticks_);
    int year = civil.year;
    // i counts months from January of the date's year. Below zero the year steps back: January
    // minus 1 gives i = -1, month 12 + 0 = 12 and year + (-12 / 12); January minus 12 gives i =
    // -12, month 12 - 11 = 1 and also one year back, as -23 / 12 truncates to -1.
    const int i = civil.month - 1 + months;
    int month = 0;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("months", std::to_string(months), kBadArithmetic);
    }
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February, so going back a month doesn't restore the 31st.
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int years) const {
    // The bound keeps years * 12 inside AddMonths's limit of 120000. 29 February moved to a common
    // year becomes the 28th there.
    if (years < -10000 || years > 10000) {
        throw ArgumentOutOfRangeException("years", std::to_string(years), "Years value must be between +/-10000.");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::operator-(TimeSpan value) const {
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == std::numeric_limits<std::int64_t>::min()) {
        throw ArgumentOutOfRangeException("value", value.ToString(), kBadArithmetic);
    }
    return AddTicks(-value.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    // Anything not marked Utc counts as local time here, while ToLocalTime counts anything not
    // marked Local as universal, so an unspecified date shifts either way.
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(ClampTicks(ticks_ - LocalOffsetTicks()), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(ClampTicks(ticks_ + LocalOffsetTicks()), DateTimeKind::Local, 0);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    const TickDuration sinceEpoch(ToUniversalTime().ticks_ - kUnixEpochTicks);
    using Duration = std::chrono::system_clock::duration;
    constexpr auto limit = std::chrono::duration_cast<TickDuration>(Duration::max());
    // A system clock counting nanoseconds covers only about 292 years either side of 1970, so the
    // span is compared in ticks before the cast to the clock's unit could overflow.
    if (sinceEpoch > limit || sinceEpoch < -limit) {
        throw ArgumentOutOfRangeException("value", ToIsoString(), "The date is outside the system clock's range.");
    }
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<Duration>(sinceEpoch));
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point instant) {
    const std::int64_t ticks = kUnixEpochTicks + std::chrono::floor<TickDuration>(instant.time_since_epoch()).count();
    return DateTime(ticks, DateTimeKind::Utc);
}

std::string DateTime::ToString() const { return ToString(kGeneralPattern); }

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    FormatPattern(*this, format.empty() ? kGeneralPattern : ExpandStandard(format), out);
    return out;
}

std::string DateTime::ToIsoString() const { return ToString(kIsoPattern); }

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    // Reset first, so a failed call leaves a default DateTime; ComposeParsed writes result only on
    // success.
    result = DateTime();
    if (format.size() == 1) {
        if (format[0] != 'G' && format[0] != 's' && format[0] != 'o' && format[0] != 'O') {
            return false;
        }
        format = ExpandStandard(format);
    }
    if (format.empty()) {
        return false;
    }
    ParsedDate parsed;
    PatternReader reader(text);
    if (!ParsePattern(reader, format, parsed) || !reader.AtEnd()) {
        return false;
    }
    if (parsed.meridiem >= 0) {
        // With a designator the hour may be at most 12: 12 AM becomes 0, 12 PM stays 12 and 1 PM
        // becomes 13.
        if (parsed.hour > 12) {
            return false;
        }
        if (parsed.meridiem == 0 && parsed.hour == 12) {
            parsed.hour = 0;
        } else if (parsed.meridiem == 1 && parsed.hour < 12) {
            parsed.hour += 12;
        }
    }
    // Missing date parts: no date at all means today, otherwise the current year, January, the 1st.
    if (parsed.year < 0 || parsed.month < 0 || parsed.day < 0) {
        const DateTime today = Today();
        if (parsed.month < 0 && parsed.day < 0 && parsed.year < 0) {
            parsed.year = today.Year();
            parsed.month = today.Month();
            parsed.day = today.Day();
        } else {
            parsed.year = parsed.year < 0 ? today.Year() : parsed.year;
            parsed.month = parsed.month < 0 ? 1 : parsed.month;
            parsed.day = parsed.day < 0 ? 1 : parsed.day;
        }
    }
    // The pattern only limited digit counts, so 30 February or hour 24 is caught here, before
    // DateToTicks uses the month as an index.
    if (!IsValidDate(parsed.year, parsed.month, parsed.day) ||
        !IsValidTime(parsed.hour, parsed.minute, parsed.second)) {
        return false;
    }
    return ComposeParsed(parsed, DateToTicks(parsed.year, parsed.month, parsed.day), result);
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& result) {
    // Takes up to seven fraction digits and an optional zone. What ToIsoString wrote for a local
    // date reads back equal only while the clock's offset is unchanged.
    return TryParseExact(text, kIsoPattern, result);
}

} // namespace engine
