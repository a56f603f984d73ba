/*
 * Checks DateTime's calendar rules, arithmetic, kinds and text forms against fixed values.
 * DateTime takes the current time and the local offset from the current Clock, and the fixture
 * installs a ManualClock there, so a test changes "now" or the time zone through clock_. Equality
 * compares ticks alone, which is why the kind is checked on its own wherever it matters. Most
 * tests are tables of inputs and results walked by one loop.
 */
#include "engine/core/Exceptions.h"
#include "engine/runtime/Clock.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono;

// Every test reads "now" from a ManualClock at 2026-03-01 10:20:30.1234567 UTC, one hour ahead
// locally, so that nothing depends on the machine.
class DateTimeTests : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<ManualClock>();
        // A tick is 100 ns, so the 123456700 ns here are exactly 1234567 ticks and nothing is lost
        // when the time is read back.
        clock_->SetUtcNow(sys_days(year(2026) / March / 1) + 10h + 20min + 30s + 123456700ns);
        // A positive offset means that local time is ahead of UTC: 10:20 UTC is 11:20 local.
        clock_->SetUtcOffset(60min);
        // The clock is shared and not copied, so later changes through clock_ reach DateTime at
        // once.
        Clock::SetCurrent(clock_);
    }

    testkit::GlobalsGuard globals;
    std::shared_ptr<ManualClock> clock_;
};

TEST_F(DateTimeTests, ComponentsOfALeapDay) {
    const DateTime date(2024, 2, 29, 13, 45, 30, 123);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 45);
    EXPECT_EQ(date.Second(), 30);
    EXPECT_EQ(date.Millisecond(), 123);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    // January's 31 days plus 29 give 60.
    EXPECT_EQ(date.DayOfYear(), 60);
    EXPECT_EQ(date.Date(), DateTime(2024, 2, 29));
    // The arguments are days, hours, minutes, seconds and milliseconds.
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));

    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    // 1900 is divisible by 100 but not by 400, so it has 365 days, while 2000 has 366.
    EXPECT_EQ(DateTime(1900, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.Month(), 12);
    EXPECT_EQ(DateTime::MaxValue.Day(), 31);
    EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::UnixEpoch.DayOfWeek(), DayOfWeek::Thursday);

    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

// Covers both ends of the ranges: months and days start at 1, years run from 1 to 9999, and hour
// 24, minute 60 and millisecond 1000 are refused and not carried over. The constructor with a
// single number takes ticks, from 0 to MaxTicks.
TEST_F(DateTimeTests, ImpossibleDatesAndTimesAreRefused) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 4, 31), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 0, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTests, AddMonthsClampsToTheEndOfTheMonth) {
    struct Row {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The month is moved first, then the day is cut to the length of the new month, and the time
    // of day is kept. January 31 plus one month is February 28 in 2023 and February 29 in 2024.
    // Thirteen months back from January 2025 crosses two year ends and gives December 2023.
    const std::vector<Row> rows = {
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2025, 1, 15), -13, DateTime(2023, 12, 15)},
        {DateTime(2025, 1, 15), -12, DateTime(2024, 1, 15)},
        {DateTime(2024, 2, 29, 8, 30, 0), 12, DateTime(2025, 2, 28, 8, 30, 0)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.from.AddMonths(row.months), row.expected) << row.from.ToString() << " + " << row.months;
    }
    // 2028 is a leap year and keeps the 29th. 2025 is not, so the day is cut to 28.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 31, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
    // A result outside the years 1 to 9999 throws. Only the day is ever clamped.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTests, ArithmeticKeepsTheKindAndComparesTicksOnly) {
    const DateTime start(2024, 12, 31, 23, 0, 0, DateTimeKind::Local);
    // 23:00 plus an hour and a half passes midnight into the next year. The expected value has no
    // kind given, which is fine because equality ignores it.
    EXPECT_EQ(start.AddHours(1.5), DateTime(2025, 1, 1, 0, 30, 0));
    EXPECT_EQ(start.AddHours(1.5).Kind(), DateTimeKind::Local);
    // 2024 has 366 days, so 365 days before December 31 is still January 1 of the same year.
    EXPECT_EQ(start.AddDays(-365), DateTime(2024, 1, 1, 23, 0, 0));
    // Fractional amounts are rounded to whole milliseconds: 0.0005 s is half a millisecond and
    // becomes 1, while 0.4 ms in the next check becomes 0 and leaves the date unchanged.
    EXPECT_EQ(start.AddSeconds(0.0005) - start, TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(start.AddMilliseconds(0.4), start);
    EXPECT_EQ(start + TimeSpan(1, 0, 0), DateTime(2025, 1, 1));
    EXPECT_EQ(start - TimeSpan(23, 0, 0), DateTime(2024, 12, 31));
    EXPECT_EQ(DateTime(2025, 1, 1) - start, TimeSpan(1, 0, 0));

    // The same wall time in two kinds is equal: only ticks count.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2, DateTimeKind::Utc));

    EXPECT_THROW(DateTime::MaxValue.AddDays(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), ArgumentOutOfRangeException);
    // NaN has no tick count and fails every ordinary range comparison, so it needs to be refused
    // explicitly.
    EXPECT_THROW(start.AddDays(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW(start.AddYears(20000), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTests, NowFollowsTheCurrentClock) {
    const DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // The constructor goes no finer than milliseconds, so the full fraction is added in ticks.
    EXPECT_EQ(utc, DateTime(2026, 3, 1, 10, 20, 30).AddTicks(1234567));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 1, 11, 20, 30).AddTicks(1234567));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // Today is local midnight, with the time of day dropped.
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 1));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    clock_->Advance(1500ms);
    // The earlier reading is a value and does not move with the clock, so the difference is
    // exactly the advance.
    EXPECT_EQ(DateTime::UtcNow() - utc, TimeSpan::FromSeconds(1.5));

    // West of UTC the local date can still be the day before.
    clock_->SetUtcNow(sys_days(year(2026) / March / 1) + 2h);
    clock_->SetUtcOffset(-300min);
    // 02:00 UTC less five hours is 21:00 on the day before, and February 2026 has 28 days.
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 2, 28, 21, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 2, 28));
}

TEST_F(DateTimeTests, KindConversionsUseTheClockOffset) {
    const DateTime local(2026, 3, 1, 12, 0, 0, DateTimeKind::Local);
    // Noon local at one hour ahead is 11:00 UTC. Converting a value that already has the wanted
    // kind, as below, changes nothing.
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2026, 3, 1, 11, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToLocalTime(), local);

    const DateTime utc(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2026, 3, 1, 13, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);

    // Unspecified counts as local going to UTC, and as UTC going to local.
    const DateTime unspecified(2026, 3, 1, 12, 0, 0);
    // The same value moves in opposite directions: 12:00 becomes 11:00 when read as local and
    // 13:00 when read as UTC.
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2026, 3, 1, 11, 0, 0));
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2026, 3, 1, 13, 0, 0));

    // Clamped at the calendar's ends instead of throwing.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), DateTime::MinTicks);
}

TEST_F(DateTimeTests, SystemClockTimePoints) {
    EXPECT_EQ(DateTime::FromTimePoint(clock_->UtcNow()), DateTime::UtcNow());
    EXPECT_EQ(DateTime::FromTimePoint(clock_->UtcNow()).Kind(), DateTimeKind::Utc);
    // The default time point of system_clock is the Unix epoch.
    EXPECT_EQ(DateTime::UnixEpoch.ToTimePoint(), system_clock::time_point{});
    EXPECT_EQ(DateTime::UtcNow().ToTimePoint(), clock_->UtcNow());
    // A local date names the instant one offset earlier.
    EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local).ToTimePoint(), system_clock::time_point{});
    // Times before the epoch have negative counts and must still give the right date.
    EXPECT_EQ(DateTime::FromTimePoint(system_clock::time_point{} - 1s), DateTime(1969, 12, 31, 23, 59, 59));
    // A 64-bit count of nanoseconds from 1970 ends in the year 2262, so the year 9999 has to be
    // refused and not wrapped.
    EXPECT_THROW(DateTime::MaxValue.ToTimePoint(), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTests, CustomAndStandardTextForms) {
    // 1230000 ticks are 0.123 s. The trailing zeros let the table tell the two fraction forms
    // apart.
    const DateTime morning = DateTime(2026, 12, 20, 7, 5, 9, DateTimeKind::Utc).AddTicks(1230000);
    // Half past midnight has to print as 12 on a 12-hour clock, and its zero fraction has to
    // vanish under F.
    const DateTime evening(2026, 3, 1, 0, 30, 0);
    struct Row {
        std::string actual;
        std::string expected;
    };
    // Lower-case f prints a fixed number of digits, so seven give .1230000. Upper-case F drops
    // trailing zeros, and the point too when nothing is left. A single letter is read as a
    // standard form, so a percent sign is needed to use one as a custom pattern: "%d" gives the
    // day, 20. Quotes and a backslash pass text through unchanged. The round-trip form ends in Z
    // for UTC, in the offset for local time, and in nothing for an unspecified kind.
    const std::vector<Row> rows = {
        {morning.ToString(), "12/20/2026 07:05:09"},
        {morning.ToString("G"), "12/20/2026 07:05:09"},
        {morning.ToString("yyyyMMdd"), "20261220"},
        {morning.ToString("yy-M-d H:m:s"), "26-12-20 7:5:9"},
        {morning.ToString("hh:mm tt"), "07:05 AM"},
        {evening.ToString("h:mm t"), "12:30 A"},
        {DateTime(2026, 1, 1, 15, 0, 0).ToString("h tt"), "3 PM"},
        {morning.ToString("HH:mm:ss.fff"), "07:05:09.123"},
        {morning.ToString("ss.fffffff"), "09.1230000"},
        {morning.ToString("ss.FFFFFFF"), "09.123"},
        {evening.ToString("ss.FFF"), "00"},
        {morning.ToString("'Day' dd"), "Day 20"},
        {morning.ToString("\\d d"), "d 20"},
        {morning.ToString("%d"), "20"},
        {morning.ToString("yyyy/MM/dd"), "2026/12/20"},
        {DateTime(5, 1, 1).ToString("yyyy"), "0005"},
        {morning.ToString("s"), "2026-12-20T07:05:09"},
        {morning.ToString("o"), "2026-12-20T07:05:09.1230000Z"},
        {evening.ToString("O"), "2026-03-01T00:30:00.0000000"},
        {DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Local).ToString("o"), "2026-03-01T10:00:00.0000000+01:00"},
        {morning.ToString("%K"), "Z"},
        {Format("{0:yyyy-MM-dd} at {0:HH:mm}", morning), "2026-12-20 at 07:05"},
        {Format("{0}", morning), "12/20/2026 07:05:09"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.actual, row.expected);
    }
    // The four failures are an unknown standard letter, a day-name pattern, eight fraction digits
    // where ticks give seven, and a quote that is never closed.
    EXPECT_THROW(morning.ToString("x"), FormatException);
    EXPECT_THROW(morning.ToString("dddd"), FormatException);
    EXPECT_THROW(morning.ToString("ffffffff"), FormatException);
    EXPECT_THROW(morning.ToString("'open"), FormatException);
}

TEST_F(DateTimeTests, IsoFormTrimsTheFractionAndNamesTheKind) {
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 20, 30, DateTimeKind::Utc).AddTicks(1234567).ToIsoString(),
              "2026-03-01T10:20:30.1234567Z");
    // 500 ms shortens to .5, and a whole second, in the next check, loses the point as well.
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 20, 30, 500, DateTimeKind::Utc).ToIsoString(), "2026-03-01T10:20:30.5Z");
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 20, 30, DateTimeKind::Utc).ToIsoString(), "2026-03-01T10:20:30Z");
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 20, 30).ToIsoString(), "2026-03-01T10:20:30");
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 20, 30, DateTimeKind::Local).ToIsoString(), "2026-03-01T10:20:30+01:00");
    // 330 minutes are five and a half hours. The sign applies to the whole offset, so the minutes
    // print as 30 and not as a negative number.
    clock_->SetUtcOffset(-330min);
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 20, 30, DateTimeKind::Local).ToIsoString(), "2026-03-01T10:20:30-05:30");
}

TEST_F(DateTimeTests, RoundTripsKeepTicksAndKind) {
    const DateTime base = DateTime(2026, 3, 1, 10, 20, 30).AddTicks(1234567);
    for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        // The three dates have seven significant fraction digits, none, and three: taking 4567
        // from 1234567 ticks leaves 1230000, or .123.
        for (const DateTime date : {DateTime(base.Ticks(), kind), DateTime(DateTime(2024, 2, 29).Ticks(), kind),
                                    DateTime(base.AddTicks(-4567).Ticks(), kind)}) {
            // One text has the fraction trimmed and the other has it at full width, and the reader
            // must take both.
            for (const std::string& text : {date.ToIsoString(), date.ToString("o")}) {
                DateTime back;
                // A local date is written with the clock's offset and turned back with the same
                // one, so its ticks match as long as the offset does not change in between.
                ASSERT_TRUE(DateTime::TryParseRoundTrip(text, back)) << text;
                EXPECT_EQ(back.Ticks(), date.Ticks()) << text;
                EXPECT_EQ(back.Kind(), kind) << text;
            }
        }
    }
}

TEST_F(DateTimeTests, RoundTripReadingOfZonesAndFractions) {
    struct Row {
        std::string text;
        bool ok;
        DateTime expected;
        DateTimeKind kind;
    };
    // Z gives UTC, no zone gives Unspecified, and an offset gives local time by the clock:
    // 10:00-05:30 is 15:30 UTC, shown as 16:30. The refused rows include eight fraction digits, a
    // point without digits, February 30, one-digit months or offset hours, a space in place of T,
    // hour 24, an offset of 15 hours and trailing text. The row in year 1 is well formed, but
    // three hours earlier falls before the first tick.
    const std::vector<Row> rows = {
        {"2026-03-01T10:00:00Z", true, DateTime(2026, 3, 1, 10, 0, 0), DateTimeKind::Utc},
        // +02:00 is 08:00 UTC, shown at the clock's +01:00.
        {"2026-03-01T10:00:00+02:00", true, DateTime(2026, 3, 1, 9, 0, 0), DateTimeKind::Local},
        {"2026-03-01T10:00:00-05:30", true, DateTime(2026, 3, 1, 16, 30, 0), DateTimeKind::Local},
        {"2026-03-01T10:00:00", true, DateTime(2026, 3, 1, 10, 0, 0), DateTimeKind::Unspecified},
        {"2026-03-01T10:00:00.1Z", true, DateTime(2026, 3, 1, 10, 0, 0, 100), DateTimeKind::Utc},
        {"2026-03-01T10:00:00.0000001", true, DateTime(2026, 3, 1, 10, 0, 0).AddTicks(1), DateTimeKind::Unspecified},
        {"2026-03-01T10:00:00.12345678Z", false, {}, {}},
        {"2026-03-01T10:00:00.Z", false, {}, {}},
        {"2026-02-30T10:00:00Z", false, {}, {}},
        {"2026-3-01T10:00:00Z", false, {}, {}},
        {"2026-03-01 10:00:00Z", false, {}, {}},
        {"2026-03-01T24:00:00Z", false, {}, {}},
        {"2026-03-01T10:00:00+2:00", false, {}, {}},
        {"2026-03-01T10:00:00+15:00", false, {}, {}},
        {"2026-03-01T10:00:00Z junk", false, {}, {}},
        {"0001-01-01T00:30:00+03:00", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const auto& row : rows) {
        // Starts from a value that is not the default, so that a failed read which left it
        // untouched would be noticed.
        DateTime parsed(DateTime(2000, 1, 1).Ticks(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::TryParseRoundTrip(row.text, parsed), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(parsed, row.expected) << row.text;
            EXPECT_EQ(parsed.Kind(), row.kind) << row.text;
        } else {
            // A failed read overwrites the output, so a caller cannot keep an earlier value in
            // that variable.
            EXPECT_EQ(parsed, DateTime::MinValue) << row.text;
        }
    }
}

TEST_F(DateTimeTests, ExactPatterns) {
    // The install date is stored in the general form and read back with it.
    const DateTime installed(2026, 12, 20, 7, 5, 9);
    DateTime parsed;
    // The default text form and this pattern have to stay in step, or stored dates can no longer
    // be read.
    ASSERT_TRUE(DateTime::TryParseExact(installed.ToString(), "MM/dd/yyyy HH:mm:ss", parsed));
    EXPECT_EQ(parsed, installed);
    // The pattern has no zone, so the kind is left unspecified.
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(parsed.ToString("yyyyMMdd"), "20261220");

    struct Row {
        std::string text;
        std::string format;
        bool ok;
        DateTime expected;
    };
    // A single M or d takes one or two digits, while MM and dd need exactly two. With a 12-hour
    // clock, 12 AM is hour 0, 12 PM stays 12, and 01 PM becomes 13. Of the two-digit years, 49 is
    // read as 2049 and 99 as 1999. FFF accepts a shorter or absent fraction, but fff wants all
    // three digits. A pattern with a year alone fills in January 1, and one with no date at all
    // takes the clock's day, March 1, 2026. Trailing text is refused.
    const std::vector<Row> rows = {
        {"20240229", "yyyyMMdd", true, DateTime(2024, 2, 29)},
        {"20230229", "yyyyMMdd", false, {}},
        {"2024022", "yyyyMMdd", false, {}},
        {"2/9/2024", "M/d/yyyy", true, DateTime(2024, 2, 9)},
        {"02/09/2024", "M/d/yyyy", true, DateTime(2024, 2, 9)},
        {"2/09/2024", "MM/dd/yyyy", false, {}},
        {"12/20/2026 07:05:09", "G", true, installed},
        {"12/20/2026 7:05:09", "G", false, {}},
        {"12:30 AM 01/05/2026", "hh:mm tt MM/dd/yyyy", true, DateTime(2026, 1, 5, 0, 30, 0)},
        {"12:30 pm 01/05/2026", "hh:mm tt MM/dd/yyyy", true, DateTime(2026, 1, 5, 12, 30, 0)},
        {"01:30 PM 01/05/2026", "hh:mm tt MM/dd/yyyy", true, DateTime(2026, 1, 5, 13, 30, 0)},
        {"13:30 PM 01/05/2026", "hh:mm tt MM/dd/yyyy", false, {}},
        {"99-01-05", "yy-MM-dd", true, DateTime(1999, 1, 5)},
        {"49-01-05", "yy-MM-dd", true, DateTime(2049, 1, 5)},
        {"Day 05.2026.01", "'Day' dd.yyyy.MM", true, DateTime(2026, 1, 5)},
        {"10:20:30.5", "HH:mm:ss.FFF", true, DateTime(2026, 3, 1, 10, 20, 30, 500)},
        {"10:20:30", "HH:mm:ss.FFF", true, DateTime(2026, 3, 1, 10, 20, 30)},
        {"10:20:30.5", "HH:mm:ss.fff", false, {}},
        {"2026", "yyyy", true, DateTime(2026, 1, 1)},
        {"20261220 ", "yyyyMMdd", false, {}},
    };
    for (const auto& row : rows) {
        DateTime value;
        // For refused rows only the result is checked, as the table gives them no expected date.
        EXPECT_EQ(DateTime::TryParseExact(row.text, row.format, value), row.ok) << row.text << " / " << row.format;
        if (row.ok) {
            EXPECT_EQ(value, row.expected) << row.text << " / " << row.format;
        }
    }

    // A pattern without a date takes today's local date from the clock.
    ASSERT_TRUE(DateTime::TryParseExact("23:15", "HH:mm", parsed));
    // The clock reads 11:20 local on March 1, so the day comes from there and the time from the
    // text.
    EXPECT_EQ(parsed, DateTime(2026, 3, 1, 23, 15, 0));
}

} // namespace
} // namespace engine
