/*
 * Pins down how a cell's text becomes a C++ value, type by type, through TypeConverterCache. Gives
 * and Fails turn a text and its expected outcome into a Case, and RunAll runs a list of cases
 * against one cache. A conversion has three outcomes: a value, no value (std::nullopt), or an
 * engine::Exception. Separate tests look at item order, at the JSON fallback with its error text,
 * and at independence from the process locale.
 */
#include "datatables/conversion/TypeConverterCache.h"
#include "testkit/LocaleScope.h"
#include "engine/text/Guid.h"
#include "engine/time/DateTime.h"

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace datatables::tests {

// The values are 0, 1 and 2, so the number 3 used below names no member.
enum class Shape { Circle, Square, Triangle };
BOOST_DESCRIBE_ENUM(Shape, Circle, Square, Triangle)

enum class Side : unsigned { None = 0, Left = 1, Right = 2, Top = 4 };
// Left, Right and Top are separate bits, so a combination such as Left and Top (5) has no name of
// its own.
BOOST_DESCRIBE_ENUM(Side, None, Left, Right, Top)

struct Reward {
    std::string id;
    int amount = 0;
    std::vector<int> tiers;
    // Gives compares with ==, so the type needs it to compile even in a case that expects no
    // value.
    bool operator==(const Reward&) const = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (id, amount, tiers))

} // namespace datatables::tests

// Marks Side as a flags enum, which lets a cell list several names. The specialization must be
// declared before a conversion to Side is instantiated.
template <>
struct datatables::IsFlagsEnum<datatables::tests::Side> : std::true_type {};

namespace datatables::tests {
namespace {

using engine::Vector2;
using engine::Vector3;

// One case: a cell text converted as some type, with the value it must give (std::nullopt for
// "no value") or the fact that it must fail.
struct Case {
    std::string name;
    // Hides the target type, so cases for different types fit in one vector.
    std::function<void(TypeConverterCache&)> run;
};

template <class T>
Case Gives(std::string name, std::string text, std::optional<T> expected) {
    // Text and expectation are captured by value, because the case runs after this function has
    // returned.
    return {std::move(name), [text, expected](TypeConverterCache& cache) {
                std::optional<T> actual;
                // A throw ends this lambda at once, so the checks below do not look at a value
                // that was never assigned.
                ASSERT_NO_THROW(actual = cache.Convert<T>(text)) << "text '" << text << "'";
                EXPECT_EQ(actual.has_value(), expected.has_value()) << "text '" << text << "'";
                // A mismatch between value and no value has been reported above; the guard keeps
                // an empty optional from being dereferenced.
                if (actual && expected) {
                    EXPECT_TRUE(*actual == *expected) << "text '" << text << "'";
                }
            }};
}

template <class T>
Case Fails(std::string name, std::string text) {
    return {std::move(name), [text](TypeConverterCache& cache) {
                // The exception must derive from engine::Exception; one of another family fails
                // the case.
                EXPECT_THROW(cache.Convert<T>(text), engine::Exception) << "text '" << text << "'";
            }};
}

void RunAll(const std::vector<Case>& cases) {
    // The cases share one cache, so later ones run with whatever earlier conversions left in it.
    TypeConverterCache cache;
    for (const auto& c : cases) {
        // Adds the case name to a failure message, since the checks themselves sit in the shared
        // lambdas above.
        SCOPED_TRACE(c.name);
        c.run(cache);
    }
}

TEST(ConversionEmptyCell, EachKindOfColumnHasItsOwnRule) {
    using Map = std::map<std::string, int>;
    // Three groups: numbers, bool, enum, char and Guid reject an empty cell; text, lists, maps and
    // bytes become empty; optionals, pairs, tuples, vectors, dates and JSON records give no value.
    RunAll({
        Fails<int>("int", ""),
        Fails<float>("float", ""),
        Fails<double>("double", ""),
        Fails<bool>("bool", ""),
        Fails<Shape>("enum", ""),
        Fails<char>("char", ""),
        Fails<engine::Guid>("guid", ""),
        Gives<std::string>("string", "", std::string()),
        Gives<std::optional<int>>("optional", "", std::nullopt),
        Gives<std::vector<int>>("list", "", std::vector<int>{}),
        Gives<Map>("dictionary", "", Map{}),
        Gives<std::pair<int, int>>("pair", "", std::nullopt),
        Gives<std::tuple<int, int, int>>("triple", "", std::nullopt),
        Gives<Vector2>("vector2", "", std::nullopt),
        Gives<Vector3>("vector3", "", std::nullopt),
        Gives<engine::DateTime>("date", "", std::nullopt),
        Gives<std::vector<std::uint8_t>>("bytes", "", std::vector<std::uint8_t>{}),
        Gives<Reward>("json record", "", std::nullopt),
    });
}

TEST(ConversionForms, BooleansAndNumbers) {
    // A comma groups digits for double but not for int: "1,000.5" is 1000.5, while "1,000" fails
    // as an int. "1e3" is accepted as an int because it is a JSON number with the whole value
    // 1000, whereas "1.5" is not whole. The 8-bit and 64-bit cases sit at the limits of their
    // types or one step past them.
    RunAll({
        Gives<bool>("True", "True", true),
        Gives<bool>("false with blanks", "  false ", false),
        Gives<bool>("mixed case", "tRuE", true),
        Gives<bool>("one", "1", true),
        Gives<bool>("zero", "0", false),
        Fails<bool>("two goes to JSON and fails", "2"),
        Fails<bool>("yes", "yes"),
        Gives<int>("signed with blanks", " -42 ", -42),
        Gives<int>("plus", "+7", 7),
        Fails<int>("group separator", "1,000"),
        Fails<int>("fraction", "1.5"),
        Gives<int>("whole JSON number", "1e3", 1000),
        Gives<std::uint8_t>("byte", "255", std::uint8_t{255}),
        Fails<std::uint8_t>("byte out of range", "256"),
        Fails<std::int8_t>("sbyte out of range", "-129"),
        Gives<std::uint64_t>("ulong max", "18446744073709551615", std::uint64_t{18446744073709551615ULL}),
        Fails<std::uint64_t>("ulong negative", "-1"),
        Gives<std::int64_t>("long min", "-9223372036854775808", std::int64_t{INT64_MIN}),
        Gives<double>("thousand and a half", "1,000.5", 1000.5),
        Gives<double>("exponent", "2.5e-3", 0.0025),
        Gives<float>("float", "-0.25", -0.25f),
        Fails<double>("comma after the point", "1.000,5"),
        Fails<double>("leading comma", ",5"),
        Fails<double>("words", "abc"),
    });
}

TEST(ConversionForms, CharactersTextGuidsDatesBytes) {
    const engine::Guid guid = engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // An offset is subtracted to reach UTC: 10:00 at +02:00 is 08:00, and 23:30 at -01:00 is 00:30
    // on the next day. The fraction .1234567 has seven digits and adds 1234567 ticks. A date in
    // the wrong format or outside the accepted range gives no value, while a malformed Guid or
    // byte text is an error.
    RunAll({
        Gives<char>("one", "x", 'x'),
        Gives<char>("trimmed", " x ", 'x'),
        Gives<char>("a blank alone", " ", ' '),
        Fails<char>("two", "xy"),
        Gives<char>("JSON string", "\"q\"", 'q'),
        Gives<std::string>("unchanged", " a, b ", std::string(" a, b ")),
        Gives<engine::Guid>("hyphens", "0f8fad5b-d9cb-469f-a165-70867728950e", guid),
        Gives<engine::Guid>("digits only", "0F8FAD5BD9CB469FA16570867728950E", guid),
        Fails<engine::Guid>("not a guid", "0f8fad5b"),
        Gives<engine::DateTime>("offset to UTC", "2024-03-05T10:00:00.0000000+02:00",
                                engine::DateTime(2024, 3, 5, 8, 0, 0, engine::DateTimeKind::Utc)),
        Gives<engine::DateTime>("negative offset over midnight", "2024-03-05T23:30:00.0000000-01:00",
                                engine::DateTime(2024, 3, 6, 0, 30, 0, engine::DateTimeKind::Utc)),
        Gives<engine::DateTime>("Z", "2024-03-05T10:00:00.1234567Z",
                                engine::DateTime(engine::DateTime(2024, 3, 5, 10, 0, 0).Ticks() + 1234567,
                                                 engine::DateTimeKind::Utc)),
        Gives<engine::DateTime>("no offset", "2024-03-05T10:00:00.0000000", engine::DateTime(2024, 3, 5, 10, 0, 0)),
        Gives<engine::DateTime>("not format o", "2024-03-05 10:00:00", std::nullopt),
        Gives<engine::DateTime>("three fraction digits", "2024-03-05T10:00:00.000Z", std::nullopt),
        Gives<engine::DateTime>("before 1753", "1752-12-31T23:59:59.9999999Z", std::nullopt),
        Gives<engine::DateTime>("after .997", "9999-12-31T23:59:59.9980000", std::nullopt),
        Gives<engine::DateTime>("first day", "1753-01-01T00:00:00.0000000", engine::DateTime(1753, 1, 1)),
        Gives<std::vector<std::uint8_t>>("hex", "0x0aFf10", std::vector<std::uint8_t>{0x0a, 0xff, 0x10}),
        Gives<std::vector<std::uint8_t>>("hex without prefix", "7f", std::vector<std::uint8_t>{0x7f}),
        Fails<std::vector<std::uint8_t>>("odd digit", "0xabc"),
        Fails<std::vector<std::uint8_t>>("not hex", "zz"),
    });
}

TEST(ConversionForms, Enums) {
    // Names must match in case, but blanks around them are dropped. A number is accepted even if
    // no member has it, so "3" becomes a Shape without a name. For flags the named values are
    // combined: "Left, Top" is 1 | 4 = 5, and one unknown name fails the whole cell.
    RunAll({
        Gives<Shape>("name", "Square", Shape::Square),
        Gives<Shape>("name with blanks", " Triangle ", Shape::Triangle),
        Fails<Shape>("name in other case", "square"),
        Gives<Shape>("number", "1", Shape::Square),
        Gives<Shape>("number naming no member", "3", static_cast<Shape>(3)),
        Fails<Shape>("unknown name", "Hexagon"),
        Gives<Side>("flags", "Left, Top", static_cast<Side>(5)),
        Gives<Side>("one flag", "Right", Side::Right),
        Fails<Side>("flags with an unknown name", "Left,Bottom"),
        Fails<Side>("negative for unsigned", "-1"),
    });
}

TEST(ConversionForms, Composites) {
    using Inventory = std::map<std::string, int>;
    // Pieces are converted by the rules of their own type. "1|2," splits into "1|2" and an empty
    // piece, which is fine for optional vectors, while the empty piece in "1,,3" fails as an int.
    // Surplus pieces of a map item or a triple are ignored, but missing ones are an error. A
    // std::set has no list form here, so "1,2" fails.
    RunAll({
        Gives<std::vector<std::string>>("two commas", "a,,b", std::vector<std::string>{"a", "", "b"}),
        Gives<std::vector<std::string>>("untrimmed", " a , b", std::vector<std::string>{" a ", " b"}),
        Gives<std::vector<int>>("numbers", "1,2,3", std::vector<int>{1, 2, 3}),
        Fails<std::vector<int>>("empty number piece", "1,,3"),
        Gives<std::vector<std::optional<Vector2>>>("optional vectors", "1|2,",
                                                   std::vector<std::optional<Vector2>>{Vector2(1, 2), std::nullopt}),
        Gives<Inventory>("two items", "coin:100,gem:5", Inventory{{"coin", 100}, {"gem", 5}}),
        Gives<Inventory>("extra pieces ignored", "coin:1:9", Inventory{{"coin", 1}}),
        Fails<Inventory>("item without colon", "coin:1,gem"),
        Fails<Inventory>("same key twice", "coin:1,coin:2"),
        Gives<std::pair<std::string, int>>("pair", "coin:3", std::pair<std::string, int>{"coin", 3}),
        Gives<std::tuple<int, int>>("two-tuple", "4:5", std::tuple<int, int>{4, 5}),
        Fails<std::pair<int, int>>("pair of one", "4"),
        Gives<std::tuple<int, std::string, float>>("triple", "1:b:2.5:x", std::tuple<int, std::string, float>{1, "b", 2.5f}),
        Fails<std::tuple<int, int, int>>("triple of two", "1:2"),
        Gives<Vector2>("vector2", "1.5|-2", Vector2(1.5f, -2.0f)),
        Fails<Vector2>("one number", "1.5"),
        Fails<Vector2>("not a number", "1|x"),
        Gives<Vector3>("vector3", "1|2|3", Vector3(1, 2, 3)),
        Fails<Vector3>("two numbers", "1|2"),
        Gives<std::optional<int>>("optional", "12", std::optional<int>(12)),
        Fails<std::optional<int>>("optional not a number", "x"),
        Fails<std::set<int>>("other ranges", "1,2"),
    });
}

TEST(ConversionForms, EngineDictionaryKeepsCellOrder) {
    TypeConverterCache cache;
    // A std::map would sort its keys and hide the cell's order. The order b, a, c is neither
    // ascending nor descending, so no sorted result could match it.
    const auto map = cache.Convert<engine::Dictionary<std::string, int>>("b:2,a:1,c:3");
    ASSERT_TRUE(map);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(ConversionJsonFallback, ReadsTheDeclaredTypeAndIgnoresTypeNames) {
    TypeConverterCache cache;
    const auto reward =
        cache.Convert<Reward>(R"({"$type":"Other, Game","id":"coin","amount":3,"tiers":[1,2],"extra":true})");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->id, "coin");
    EXPECT_EQ(reward->amount, 3);
    EXPECT_EQ(reward->tiers, (std::vector<int>{1, 2}));
    // JSON null is a successful conversion without a value, not an error.
    EXPECT_FALSE(cache.Convert<Reward>("null"));
}

TEST(ConversionJsonFallback, FailureNamesTextAndMemberType) {
    TypeConverterCache cache;
    try {
        cache.Convert<Reward>("{\"amount\":\"many\"}");
        FAIL() << "no error";
    } catch (const engine::FormatException& error) {
        const std::string message = error.what();
        // rfind with position 0 succeeds only at the start, which makes this a prefix check. The
        // type name that follows is left open because its spelling is not part of what is tested.
        EXPECT_EQ(message.rfind("The conversion cannot be performed.\n    Text: '{\"amount\":\"many\"}'\n    MemberType: ", 0),
                  0u)
            << message;
        EXPECT_EQ(message.back(), '\n');
    }
}

TEST(ConversionJsonFallback, IntegerFailureCarriesTheStandardMessage) {
    TypeConverterCache cache;
    try {
        // The failure for a plain int must open with the same wording as the one for a JSON
        // record, with the empty text shown between the quotes.
        cache.Convert<int>("");
        FAIL() << "no error";
    } catch (const engine::FormatException& error) {
        EXPECT_EQ(std::string(error.what()).rfind("The conversion cannot be performed.\n    Text: ''\n    MemberType: ", 0), 0u);
    }
}

// Numbers never follow the process locale: ',' stays a group separator and '.' the decimal point
// under locales that swap them.
class ConversionLocaleTest : public testkit::LocaleTest {};

TEST_P(ConversionLocaleTest, NumbersAreInvariant) {
    // The expected values are the same under each locale. With ',' taken as the decimal point,
    // "1,000.5" would fail or give another number, and the pieces of "0.5,1.25" could be misread
    // as well.
    RunAll({
        Gives<double>("group separator", "1,000.5", 1000.5),
        Gives<float>("decimal point", "2.5", 2.5f),
        Gives<std::vector<double>>("list", "0.5,1.25", std::vector<double>{0.5, 1.25}),
        Gives<Vector2>("vector", "0.5|1.5", Vector2(0.5f, 1.5f)),
        Gives<bool>("bool", "TRUE", true),
        Gives<Shape>("enum name with i", "Circle", Shape::Circle),
        Gives<engine::DateTime>("date", "2024-03-05T10:00:00.0000000+02:00",
                                engine::DateTime(2024, 3, 5, 8, 0, 0, engine::DateTimeKind::Utc)),
    });
}

// Creates one run of the test for each entry of kTestLocales, with the names supplied by the
// generator.
INSTANTIATE_TEST_SUITE_P(Locales, ConversionLocaleTest, ::testing::ValuesIn(testkit::kTestLocales),
                         testkit::LocaleTestName());

} // namespace
} // namespace datatables::tests
