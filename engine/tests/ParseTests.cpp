/*
 * Checks that text is parsed the same way in each of the test locales, and that numbers written by
 * ToString read back unchanged. The TryParse functions report success and set the output in either
 * case, to zero or false on failure, while the Parse functions throw a FormatException that names
 * the problem. Tables list input, verdict and value; the loops preset the output to something
 * else, so an output left untouched is noticed.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "testkit/LocaleScope.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

class ParseTests : public testkit::LocaleTest {};

// One line of a table. When ok is false, value is what the failed call must leave in the output.
template <typename T>
struct Row {
    std::string text;
    bool ok;
    T value;
};

TEST_P(ParseTests, Integers) {
    // The limits themselves parse, and one step past either is refused without wrapping or
    // clamping. Blanks around the number are allowed but not inside it, and group separators,
    // hexadecimal and digits outside ASCII are refused.
    const std::vector<Row<int>> ints = {
        {"42", true, 42},
        {"  -17 ", true, -17},
        {"\t+5\n", true, 5},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"1,000", false, 0},
        {"1.0", false, 0},
        {"1 2", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"0x10", false, 0},
        {"\xD9\xA1", false, 0}, // ARABIC-INDIC DIGIT ONE
    };
    for (const auto& row : ints) {
        int value = -1;
        EXPECT_EQ(TryParseInt(row.text, value), row.ok) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }

    std::int64_t big = 0;
    // The smallest value has no positive counterpart in 64 bits, so a parser that reads the digits
    // first and negates afterwards would overflow here.
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(TryParseInt64("9223372036854775807", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(TryParseInt64("9223372036854775808", big));

    // A minus sign is accepted as long as the value is zero. -1 fails and does not wrap to
    // 4294967295.
    const std::vector<Row<std::uint32_t>> uints = {
        {"4294967295", true, 4294967295u},
        {"4294967296", false, 0},
        {"-0", true, 0},
        {"-1", false, 0},
    };
    for (const auto& row : uints) {
        std::uint32_t value = 1;
        EXPECT_EQ(TryParseUInt(row.text, value), row.ok) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
}

TEST_P(ParseTests, FloatingPoint) {
    const double inf = std::numeric_limits<double>::infinity();
    // Unlike integers, values out of range succeed: too large becomes infinity and too small
    // becomes zero. The comma is refused even where a locale uses it as decimal point. inf and
    // 0x1p3 are refused although the C function strtod takes both.
    const std::vector<Row<double>> doubles = {
        {"1.5", true, 1.5},
        {" -2.5e3 ", true, -2500.0},
        {"+1E-2", true, 0.01},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"0.1", true, 0.1},
        {"1.7976931348623157E+308", true, std::numeric_limits<double>::max()},
        {"1e400", true, inf},
        {"-1e400", true, -inf},
        {"1e-400", true, 0.0},
        {"Infinity", true, inf},
        {"-infinity", true, -inf},
        {"1,5", false, 0.0},
        {"1,000.5", false, 0.0},
        {".", false, 0.0},
        {"1e", false, 0.0},
        {"e5", false, 0.0},
        {"1.5.2", false, 0.0},
        {"inf", false, 0.0},
        {"0x1p3", false, 0.0},
        {"1 5", false, 0.0},
        {"", false, 0.0},
    };
    for (const auto& row : doubles) {
        double value = -1.0;
        EXPECT_EQ(TryParseDouble(row.text, value), row.ok) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
    // NaN never equals itself, so it cannot go through the comparison in the table.
    double nan = 0.0;
    EXPECT_TRUE(TryParseDouble(" NaN ", nan));
    EXPECT_TRUE(std::isnan(nan));

    float single = 0.0f;
    EXPECT_TRUE(TryParseFloat("0.1", single));
    EXPECT_EQ(single, 0.1f);
    // Just above the largest float, about 3.4028235e38, and far below the limit of a double, so
    // infinity shows that the range of float is applied.
    EXPECT_TRUE(TryParseFloat("3.4028236e38", single));
    EXPECT_EQ(single, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(TryParseFloat("1,5", single));
}

TEST_P(ParseTests, Booleans) {
    const std::vector<Row<bool>> rows = {
        {"True", true, true}, {"false", true, false}, {"  TRUE ", true, true}, {"fAlSe", true, false},
        {"yes", false, false}, {"1", false, false},   {"", false, false},      {"Truee", false, false},
    };
    for (const auto& row : rows) {
        // Starts as the opposite of the expected result, so both outcomes have to be written.
        bool value = !row.value;
        EXPECT_EQ(TryParseBool(row.text, value), row.ok) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
}

TEST_P(ParseTests, ThrowingFormsNameTheProblem) {
    EXPECT_EQ(ParseInt(" 12 "), 12);
    EXPECT_EQ(ParseDouble("0.25"), 0.25);
    EXPECT_TRUE(ParseBool("True"));

    // Returns the text of the exception, or a fixed phrase when nothing is thrown, so a missing
    // exception shows up as a plain mismatch below.
    const auto message = [](auto&& parse) -> std::string {
        try {
            parse();
        } catch (const FormatException& e) {
            return e.what();
        }
        return "no exception";
    };
    EXPECT_EQ(message([] { ParseInt("abc"); }), "The input string 'abc' was not in a correct format.");
    EXPECT_EQ(message([] { ParseInt("99999999999"); }), "Value was either too large or too small for an Int32.");
    EXPECT_EQ(message([] { ParseInt64("99999999999999999999"); }),
              "Value was either too large or too small for an Int64.");
    // A well-formed number that does not fit gets the range message; text that is no number gets
    // the format message. For the unsigned type -1 counts as out of range.
    EXPECT_EQ(message([] { ParseUInt("-1"); }), "Value was either too large or too small for a UInt32.");
    EXPECT_EQ(message([] { ParseDouble("1,5"); }), "The input string '1,5' was not in a correct format.");
    EXPECT_EQ(message([] { ParseFloat(""); }), "The input string '' was not in a correct format.");
    EXPECT_EQ(message([] { ParseBool("yes"); }), "String 'yes' was not recognized as a valid Boolean.");
}

// What plain "{0}" writes reads back to the very same bits.
TEST_P(ParseTests, ShortestTextReadsBackExactly) {
    Random random(1234);
    for (int i = 0; i < 2000; ++i) {
        // Taking random bits as a double reaches all magnitudes evenly, including the tiny
        // subnormal ones, where a random number between 0 and 1 would not.
        const double value = std::bit_cast<double>(random.NextU64());
        if (!std::isfinite(value)) {
            // Skips infinities and NaN. This also skips the float half of the pass, so slightly
            // fewer than 2000 floats are tried.
            continue;
        }
        double back = 0.0;
        ASSERT_TRUE(TryParseDouble(ToString(value), back)) << ToString(value);
        // Comparing bits and not values also tells -0.0 from 0.0, which compare equal as doubles.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << ToString(value);

        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random.NextU64()));
        if (!std::isfinite(single)) {
            continue;
        }
        float singleBack = 0.0f;
        ASSERT_TRUE(TryParseFloat(ToString(single), singleBack)) << ToString(single);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(singleBack), std::bit_cast<std::uint32_t>(single)) << ToString(single);
    }
}

// Creates one copy of every TEST_P above for each locale; without an instantiation the
// parameterized tests would not run at all.
INSTANTIATE_TEST_SUITE_P(Locales, ParseTests, ::testing::ValuesIn(testkit::kTestLocales), testkit::LocaleTestName());

} // namespace
} // namespace engine
