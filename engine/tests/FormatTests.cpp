/*
 * Compares the output of Format and ToString with fixed texts for integers, floating-point
 * numbers, custom patterns and composite items. The tests are parameterised, so each body runs
 * once per entry of testkit::kTestLocales against the same expected texts; a separator or decimal
 * point taken from the locale would fail. Tables of Case rows go through ExpectAll, while
 * malformed input is checked for FormatException. The types in samples offer their text in three
 * different ways, to check which one Format picks.
 */
#include "engine/core/Exceptions.h"
#include "testkit/LocaleScope.h"
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Argument types with their own text forms, outside the test's namespace so that their ToString
// does not hide engine::ToString there.
namespace samples {
struct Celsius {
    double degrees;
};
// A free function in the type's own namespace, which argument-dependent lookup finds. It calls
// Format itself, so formatting has to work when nested inside another Format call.
std::string ToString(const Celsius& value) { return engine::Format("{0:F1} C", value.degrees); }

// Offers only a member ToString without a format argument.
struct Score {
    int points;
    std::string ToString() const { return engine::Format("{0} pts", points); }
};

// Has both overloads and returns a fixed text from each, so the result shows which one ran: {0}
// gives "plain" and {0:N2} passes on "N2" without the colon.
struct Money {
    int cents;
    std::string ToString() const { return "plain"; }
    std::string ToString(std::string_view format) const { return "formatted " + std::string(format); }
};
} // namespace samples

namespace {

struct Case {
    std::string actual;
    std::string expected;
};

// Every row is formatted while the vector is being built, so an exception from one of them ends
// the test before any comparison. Mismatches do not stop the loop; the row number counts from
// zero.
void ExpectAll(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "row " << i;
    }
}

class FormatTests : public testkit::LocaleTest {};

TEST_P(FormatTests, HexAndDecimalSpecifiers) {
    // The number after X or D is a minimum of digits and never truncates, so 123 with D2 stays
    // 123. The sign is not counted: -42 with D5 has five digits after the minus. The letter's case
    // decides the case of the hex digits.
    ExpectAll({
        {Format("{0:X2}", 255), "FF"},
        {Format("{0:X2}", 0), "00"},
        {Format("{0:X2}", 10), "0A"},
        {Format("{0:x2}", 171), "ab"},
        {Format("{0:X8}", 0xABC), "00000ABC"},
        // Negatives print their two's complement in the argument's own width.
        {Format("{0:X2}", -1), "FFFFFFFF"},
        {Format("{0:x}", static_cast<short>(-1)), "ffff"},
        {Format("{0:X2}", static_cast<std::int8_t>(-2)), "FE"},
        {Format("{0:X}", std::int64_t{-2}), "FFFFFFFFFFFFFFFE"},
        {Format("{0:X2}", std::uint8_t{7}), "07"},
        {Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", 0, 255, 0, "ok"), "<color=#00FF00>ok</color>"},
        {Format("{0:D5}", -42), "-00042"},
        {Format("{0:D}", 7), "7"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
    });
}

TEST_P(FormatTests, GroupedAndFixedNumbers) {
    // N and F without a number use two decimals, and both accept integers. 1e21 is beyond the
    // range of a 64-bit integer, so its digits cannot be obtained by converting to one.
    ExpectAll({
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N}", 1234567), "1,234,567.00"},
        {Format("{0:N0}", -1234567), "-1,234,567"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N2}", -1234567.891), "-1,234,567.89"},
        {Format("{0:N0}%", 57.0 * 1.0), "57%"},
        {Format("+{0:N0}", 1500.0f), "+1,500"},
        {Format("{0:F2}", 5), "5.00"},
        {Format("{0:F}", 1.5), "1.50"},
        {Format("{0:F0}", 1234567.0), "1234567"},
        {Format("{0:F3}", 1e-4), "0.000"},
        {Format("{0:F2}", 1e21), "1000000000000000000000.00"},
    });
}

TEST_P(FormatTests, MidpointsRoundAwayFromZeroOnTheExactValue) {
    // Only a true tie moves away from zero. 0.05 is stored slightly above its decimal form and
    // gives 0.1, while 0.95 is stored slightly below and gives 0.9. Rounding the printed decimal
    // instead would turn 0.95 into 1.0. 33.335 differs by type: the float lies below the midpoint,
    // the double above.
    ExpectAll({
        // The double nearest 2.675 lies below it; 0.125 is exact.
        {Format("{0:F2}", 2.675), "2.67"},
        {Format("{0:F2}", 0.125), "0.13"},
        {Format("{0:F2}", -0.125), "-0.13"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N1}", 0.25), "0.3"},
        {Format("{0:F1}", 0.95), "0.9"},
        {Format("{0:F1}", 9.95), "9.9"},
        {Format("{0:F3}", 1.0005), "1.000"},
        {Format("{0:F2}", 9.995), "9.99"},
        {Format("{0:F1}", 0.05), "0.1"},
        // A float uses its own exact value: 1234.5f is exact, 0.95f lies below.
        {Format("{0:N0}", 1234.5f), "1,235"},
        {Format("{0:F1}", 0.95f), "0.9"},
        {Format("{0:F2}", 33.335f), "33.33"},
        {Format("{0:F2}", 33.335), "33.34"},
    });
}

TEST_P(FormatTests, CustomPatterns) {
    // A 0 always prints a digit and a # only where one is needed, so 0.5 with #.## loses its
    // leading zero and 1.0 loses the point too. Surplus integer digits are kept. A comma between
    // digit places groups by thousands; quoted, escaped and ordinary letters are copied.
    ExpectAll({
        {Format("{0:00}", 5), "05"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:00}", 7.5), "08"},
        // Custom patterns see 15 significant digits first, so 2.675 rounds up here.
        {Format("{0:0.00}", 2.675), "2.68"},
        {Format("{0:0.00}", 0.125), "0.13"},
        {Format("{0:0.00}", 1.0), "1.00"},
        {Format("{0:0.0}", 16.6667), "16.7"},
        {Format("{0:0.}", 59.6), "60"},
        {Format("{0:0.0} ms ({1:0.} fps)", 16.6667, 60.0), "16.7 ms (60 fps)"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0}", 0), "0"},
        {Format("{0:#,##0}", -1234.6), "-1,235"},
        {Format("{0:#,##0.00}", 1234567.891), "1,234,567.89"},
        {Format("{0:0,0}", 1234), "1,234"},
        {Format("{0:#.##}", 1.0), "1"},
        {Format("{0:#.##}", 0.5), ".5"},
        {Format("{0:#.##}", 3.14159), "3.14"},
        {Format("{0:0.##}", 2.0), "2"},
        {Format("{0:000.000}", 1.5), "001.500"},
        // A comma right before the point divides by a thousand.
        {Format("{0:0,}", 1234567), "1235"},
        {Format("{0:'#'0}", 5), "#5"},
        {Format("{0:0 pts}", 12), "12 pts"},
        {Format("{0:0\\#}", 3), "3#"},
    });
}

TEST_P(FormatTests, PlainFloatsUseTheShortestRoundTripForm) {
    // The digits are the fewest that read back as the same value in the argument's own type, so
    // 0.1f gives 0.1. Doubles switch to an exponent at 1e15 and below 0.0001. Size alone does not
    // decide for floats: 1e7f prints 1E+07, yet the larger 16777216 stays plain. NaN and the
    // infinities ignore the specifier.
    ExpectAll({
        {ToString(1.5), "1.5"},
        {ToString(1.0), "1"},
        {ToString(-60.0), "-60"},
        {ToString(1e-05), "1E-05"},
        {ToString(0.0001), "0.0001"},
        {ToString(1e15), "1E+15"},
        {ToString(1e14), "100000000000000"},
        {ToString(123456789012345680.0), "1.2345678901234568E+17"},
        {ToString(0.1 + 0.2), "0.30000000000000004"},
        {ToString(std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
        {ToString(std::numeric_limits<double>::denorm_min()), "5E-324"},
        {ToString(-0.0), "-0"},
        {ToString(std::nan("")), "NaN"},
        {ToString(std::numeric_limits<double>::infinity()), "Infinity"},
        {ToString(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {ToString(0.1f), "0.1"},
        {ToString(1.1f), "1.1"},
        {ToString(1e6f), "1000000"},
        {ToString(1e7f), "1E+07"},
        {ToString(16777216.0f), "16777216"},
        {ToString(std::numeric_limits<float>::max()), "3.4028235E+38"},
        {Format("{0}/{1}", 3.0f, 0.5f), "3/0.5"},
        {Format("{0}", 2.5e-7), "2.5E-07"},
        {Format("{0:F2}", std::nan("")), "NaN"},
        {Format("{0:N0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
    });
}

TEST_P(FormatTests, CompositeItemsAlignmentAndArguments) {
    const std::string owned = "owned";
    const char* missing = nullptr;
    // A positive width pads on the left, a negative one on the right, and longer text is not cut.
    // The specifier is applied before padding: 3.1 has three characters, so width 6 adds three
    // spaces. "äö" is four bytes but two characters, so width 4 adds two. A null C string prints
    // as nothing.
    ExpectAll({
        {Format("{1} before {0}, {1} again", "a", "b"), "b before a, b again"},
        {Format("{{{0}}} and }}{{", 7), "{7} and }{"},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,6:F1}]", 3.14159), "[   3.1]"},
        {Format("[{0,3}]", "abcdef"), "[abcdef]"},
        // Alignment counts characters, not UTF-8 bytes.
        {Format("[{0,4}]", "äö"), "[  äö]"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("{0}{1}{2}{3}", owned, std::string_view("view"), 'c', missing), "ownedviewc"},
        {Format("{0}", samples::Celsius{21.55}), "21.6 C"},
        {Format("{0}", samples::Score{12}), "12 pts"},
        {Format("{0} / {0:N2}", samples::Money{5}), "plain / formatted N2"},
        {Format("{0:X2}", "text ignores formats"), "text ignores formats"},
        {Format("no items"), "no items"},
    });
}

TEST_P(FormatTests, BadPatternsAndSpecifiersThrow) {
    // The one argument supplied makes index 0 valid, so these have to be rejected for their
    // syntax.
    const std::vector<std::string> badPatterns = {"{0", "{", "}", "a } b", "{a}", "{0,}", "{0:{x}}", "{-1}", "{0 x}"};
    for (const auto& pattern : badPatterns) {
        EXPECT_THROW(Format(pattern, 1), FormatException) << pattern;
    }
    try {
        // This pattern is well formed; only index 1 is out of range with a single argument, which
        // has a message of its own.
        Format("{0} {1}", 1);
        FAIL() << "expected FormatException";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(),
                     "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    // D and X accept integers only, Q is no known specifier, the percent sign is refused in custom
    // patterns and so is a precision of 1000.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatException);
    EXPECT_THROW(Format("{0:Q}", 1), FormatException);
    EXPECT_THROW(Format("{0:0%}", 0.5), FormatException);
    EXPECT_THROW(Format("{0:F1000}", 1.0), FormatException);
}

// TEST_P only registers a pattern; without this instantiation none of the bodies above would run.
INSTANTIATE_TEST_SUITE_P(Locales, FormatTests, ::testing::ValuesIn(testkit::kTestLocales), testkit::LocaleTestName());

} // namespace
} // namespace engine
