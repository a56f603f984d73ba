/*
 * Checks the way from JSON text to typed objects. Parse turns text into a JSON value, and Read
 * fills a class from it by matching keys to the members its BOOST_DESCRIBE_CLASS line lists, going
 * down into nested classes and vectors. Members without a key keep the value of their initializer,
 * and keys without a member are ignored. Bad text and bad values both surface as FormatException.
 */
#include "engine/json/JsonRead.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/time/DateTimeJson.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Read from its number: the JSON below says 2 and expects Auto. Renumbering would change the
// meaning of stored data.
enum class Mode { Off = 0, On = 1, Auto = 2 };

struct Inner {
    int count = 0;
    std::vector<std::string> names;
    // Reading by name works only for members listed here, so a new field has to be added to the
    // list as well.
    BOOST_DESCRIBE_CLASS(Inner, (), (count, names), (), ())
};

class Settings {
public:
    bool enabled = false;
    float volume = 1.0f;
    Mode mode = Mode::Off;
    Inner inner;
    std::vector<Inner> list;
    int Hidden() const { return hidden; }

private:
    long long hidden = 5;
    // The last list is for private members. The macro stands inside the class so that the
    // description can reach them.
    BOOST_DESCRIBE_CLASS(Settings, (), (enabled, volume, mode, inner, list), (), (hidden))
};

TEST(JsonReadTests, ReadsNestedFieldsAndKeepsDefaultsForMissingOnes) {
    // Leaves out volume, gives the second list element no fields and adds a key that no member
    // has, so defaults and ignored keys are checked along with the plain values.
    const auto json = json::Parse(R"({"enabled": true, "mode": 2, "inner": {"count": 3, "names": ["a", "b"]},
                                      "list": [{"count": 1}, {}], "unknown": 42, "hidden": 9})");
    const auto settings = json::Read<Settings>(json);
    EXPECT_TRUE(settings.enabled);
    EXPECT_FLOAT_EQ(settings.volume, 1.0f);
    EXPECT_EQ(settings.mode, Mode::Auto);
    EXPECT_EQ(settings.inner.count, 3);
    EXPECT_EQ(settings.inner.names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(settings.list.size(), 2u);
    EXPECT_EQ(settings.list[0].count, 1);
    EXPECT_EQ(settings.list[1].count, 0);
    // The initializer says 5, so 9 proves that the private member was written.
    EXPECT_EQ(settings.Hidden(), 9);
}

TEST(JsonReadTests, WrongKindsNameTheFieldPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // In the paths $ is the root, .name a member and [0] an index. Values are not coerced: 1 is no
    // boolean, 1.5 is not cut to 1, and 3000000000 lies above the int maximum of 2147483647, so it
    // is refused and does not wrap.
    const Case cases[] = {
        {R"({"enabled": 1})", "JSON value at $.enabled is not a boolean."},
        {R"({"inner": {"count": 1.5}})", "JSON value at $.inner.count is not an integer in range."},
        {R"({"inner": {"count": 3000000000}})", "JSON value at $.inner.count is not an integer in range."},
        {R"({"list": [{"names": [1]}]})", "JSON value at $.list[0].names[0] is not a string."},
        {R"([1])", "JSON value at $ is not an object."},
    };
    for (const auto& c : cases) {
        try {
            json::Read<Settings>(json::Parse(c.json));
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.json;
        }
    }
}

TEST(JsonReadTests, DoublesReadBackBitForBit) {
    Random random(7);
    std::string text = "[";
    std::vector<double> written;
    for (int i = 0; i < 2000; ++i) {
        // Subtracting 0.5 gives both signs, and the power of ten spreads the values over very
        // large and very small magnitudes.
        const double value = (random.NextDouble() - 0.5) * std::pow(10.0, random.Range(-30, 30));
        written.push_back(value);
        text += (i ? "," : "") + ToString(value);
    }
    text += "]";
    const auto array = json::Parse(text).get_array();
    ASSERT_EQ(array.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Compares exactly, without a tolerance: the written text must hold enough digits, and the
        // parser must round to the nearest double, or the last bit differs.
        EXPECT_EQ(array[i].to_number<double>(), written[i]) << ToString(written[i]);
    }
}

TEST(JsonReadTests, NestingBeyondTheLimitIsRefused) {
    // A hundred nested arrays exceed the default depth but pass once the second argument raises it
    // to 128. The limit keeps hostile or broken input from exhausting the stack.
    EXPECT_THROW(json::Parse(std::string(100, '[') + std::string(100, ']')), FormatException);
    EXPECT_NO_THROW(json::Parse(std::string(100, '[') + std::string(100, ']'), 128));
}

TEST(JsonReadTests, MalformedTextIsAFormatException) {
    EXPECT_THROW(json::Parse("{\"a\": "), FormatException);
}

struct Window {
    std::optional<std::string> tag;
    // The non-empty initializer lets the test tell a null, which clears the value, from a missing
    // key, which leaves the 4.
    std::optional<int> count = 4;
    DateTime begin;
    BOOST_DESCRIBE_CLASS(Window, (), (tag, count, begin), (), ())
};

TEST(JsonReadTests, OptionalsAndDatesReadThroughTheirOwnForms) {
    const auto read = json::Read<Window>(json::Parse(R"({"tag": "Chest", "count": null, "begin": "2025-01-31T23:59:00Z"})"));
    EXPECT_EQ(read.tag, "Chest");
    EXPECT_FALSE(read.count.has_value());
    EXPECT_EQ(read.begin, DateTime(2025, 1, 31, 23, 59, 0, DateTimeKind::Utc));
    EXPECT_EQ(read.begin.Kind(), DateTimeKind::Utc);

    const auto absent = json::Read<Window>(json::Parse("{}"));
    EXPECT_FALSE(absent.tag.has_value());
    EXPECT_EQ(absent.count, 4);

    EXPECT_THROW(json::Read<Window>(json::Parse(R"({"begin": "31 January"})")), FormatException);
    EXPECT_THROW(json::Read<Window>(json::Parse(R"({"begin": 5})")), FormatException);
    // An optional accepts null or a missing key, but a value that is present must still have the
    // right kind.
    EXPECT_THROW(json::Read<Window>(json::Parse(R"({"tag": 5})")), FormatException);
}

} // namespace
} // namespace engine
