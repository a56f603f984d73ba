/*
 * Checks how player data turns into JSON text and back, through one JsonSetting that looks types
 * up in a registry filled before each test. The writing tests compare exact text, so member order,
 * number forms and the places where "$type" appears are pinned down. The reading tests mostly go
 * through helpers that ask for a Profile and give either the object or the message of the format
 * error. Several tests feed written text straight back in, which holds the two directions to each
 * other. Bad text is a FormatException, while asking for or writing a type outside the model is an
 * InvalidOperationException.
 */
#include "foundation/userdata/JsonSetting.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "foundation/tests/UserDataTestTypes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace foundation {
namespace {

using namespace foundation::testing;

// The setting is built on the registry, so the registry must stay declared before it. The test
// types are registered in the constructor body, once both members exist.
class UserDataJsonTests : public ::testing::Test {
protected:
    UserDataJsonTests() { RegisterTestTypes(registry); }

    // Gives null when the text is the JSON null. A text that cannot be read throws instead, so a
    // null result never stands for a format error.
    std::shared_ptr<Profile> ReadProfile(std::string_view text) {
        return std::dynamic_pointer_cast<Profile>(setting.DeserializeObject(text, engine::TypeKey::Of<Profile>()));
    }
    std::string Write(const ILocalData& data) { return setting.SerializeObject(&data); }

    // The FormatException message of reading `text` as a Profile, or "" when it reads.
    std::string ReadFailure(std::string_view text) {
        // Only FormatException is turned into a message. Another exception type leaves the helper
        // and fails the test, which keeps bad text apart from misuse of the setting.
        try {
            ReadProfile(text);
        } catch (const engine::FormatException& e) {
            return e.what();
        }
        return "";
    }

    engine::TypeRegistry registry;
    JsonSetting setting{registry};
};

// Members not set here keep their constructor values, such as the name "Ann" and the volume 0.1.
// The scores are given as b then a and the flags as z then y, so that the written order shows
// which container sorts its keys and which keeps insertion order.
Profile FullProfile() {
    Profile profile;
    profile.coins = 5;
    profile.levels = {1, 2};
    profile.scores = {{"b", 2}, {"a", 1}};
    profile.flags.Set("z", true);
    profile.flags.Set("y", false);
    profile.home = {3, 4};
    auto cat = std::make_shared<Cat>();
    cat->name = "Tom";
    cat->lives = 7;
    profile.pet = cat;
    auto dog = std::make_shared<Dog>();
    dog->name = "Fido";
    profile.pets = {std::make_shared<Pet>("Rex"), dog};
    auto ball = std::make_shared<Ball>();
    ball->size = 2.5f;
    profile.toy = ball;
    return profile;
}

// An element whose class is exactly the declared one, like Rex among the pets, carries no "$type";
// Tom and Fido are subclasses and do. The date drops trailing zeros from its fraction, so 120
// milliseconds are written as .12.
constexpr std::string_view kFullProfileText =
    R"({"version":1,"coins":5,"volume":0.1,"ratio":0.5,"music":true,"mood":3,"name":"Ann",)"
    R"("lastPlayed":"2024-05-06T07:08:09.12Z","levels":[1,2],"scores":{"a":1,"b":2},"flags":{"z":true,"y":false},)"
    R"("home":{"x":3,"y":4},"pet":{"$type":"Qentro.Cat, game","name":"Tom","lives":7},)"
    R"("pets":[{"name":"Rex"},{"$type":"Qentro.Dog, game","name":"Fido","good":true}],)"
    R"("toy":{"$type":"Qentro.Ball, game","size":2.5}})";

TEST_F(UserDataJsonTests, WritesTheExactCompactForm) {
    EXPECT_EQ(Write(FullProfile()), kFullProfileText);
    EXPECT_EQ(Write(Profile{}),
              R"({"version":1,"coins":0,"volume":0.1,"ratio":0.5,"music":true,"mood":3,"name":"Ann",)"
              R"("lastPlayed":"2024-05-06T07:08:09.12Z","levels":[],"scores":{},"flags":{},"home":{"x":0,"y":0},)"
              R"("pet":null,"pets":[],"toy":null})");
    // A null object is a valid root and gives the text null, which reads back as a null pointer.
    EXPECT_EQ(setting.SerializeObject(nullptr), "null");
}

TEST_F(UserDataJsonTests, SubclassesReadBackFromTheirTypeNames) {
    auto profile = ReadProfile(kFullProfileText);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->coins, 5);
    EXPECT_EQ(profile->lastPlayed, (engine::DateTime{2024, 5, 6, 7, 8, 9, 120}));
    // The kind is checked by itself because the expected date above names none. It comes from the
    // Z at the end of the text.
    EXPECT_EQ(profile->lastPlayed.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(profile->scores, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    ASSERT_EQ(profile->flags.Count(), 2u);
    EXPECT_EQ(*profile->flags.Keys().begin(), "z");
    EXPECT_EQ(profile->home.y, 4);

    auto cat = std::dynamic_pointer_cast<Cat>(profile->pet);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->name, "Tom");
    EXPECT_EQ(cat->lives, 7);
    ASSERT_EQ(profile->pets.size(), 2u);
    // Compares the exact runtime type. A cast to Pet would also succeed for a subclass and so
    // could not show that a missing "$type" creates the declared class.
    EXPECT_EQ(engine::TypeKey::OfInstance(*profile->pets[0]), engine::TypeKey::Of<Pet>());
    EXPECT_EQ(profile->pets[0]->name, "Rex");
    ASSERT_NE(std::dynamic_pointer_cast<Dog>(profile->pets[1]), nullptr);
    EXPECT_EQ(profile->pets[1]->name, "Fido");
    auto ball = std::dynamic_pointer_cast<Ball>(profile->toy);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->size, 2.5f);

    // And the text it gives is the text it came from.
    EXPECT_EQ(Write(*profile), kFullProfileText);
}

TEST_F(UserDataJsonTests, ReadingIsLenientAboutPresenceOnly) {
    // Unknown members are ignored, missing ones keep the constructor's values, "$type" naming
    // the declared type itself is allowed.
    auto profile = ReadProfile(R"({"coins":7,"unknown":{"deep":[1,2]},"pet":{"$type":"Qentro.Cat, game"}})");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->coins, 7);
    EXPECT_EQ(profile->name, "Ann");
    EXPECT_EQ(profile->volume, 0.1f);
    // The text names the class Cat but gives no lives, so the 9 comes from constructing a Cat.
    EXPECT_EQ(std::dynamic_pointer_cast<Cat>(profile->pet)->lives, 9);
    EXPECT_NE(ReadProfile(R"({"$type":"Qentro.Profile, game"})"), nullptr);

    EXPECT_EQ(ReadProfile("null"), nullptr);
    EXPECT_EQ(ReadProfile(" null "), nullptr);
}

TEST_F(UserDataJsonTests, BackPointersAndLoopingElementsAreLeftOut) {
    auto owner = std::make_shared<Owner>();
    owner->id = "o";
    auto a = std::make_shared<Room>();
    auto b = std::make_shared<Room>();
    a->label = "a";
    b->label = "b";
    a->owner = owner;
    b->owner = owner;
    a->neighbours = {a, b}; // a itself is on the path; b is not
    b->neighbours = {a};    // a is on the path again when b is written inside a
    owner->rooms = {a, b};

    const std::string text = Write(*owner);
    // The rooms own each other through shared pointers, a cycle that reference counts alone never
    // free. The links must still be in place while the text is written, so they are cut only
    // afterwards.
    owner->Unlink();
    // The path is tracked per branch, not as a set of rooms already written. So a and b each
    // appear twice: b inside a loses its neighbour a, and a inside b loses both itself and b. The
    // owner member is absent in all four places.
    EXPECT_EQ(text, R"({"id":"o","rooms":[{"label":"a","neighbours":[{"label":"b","neighbours":[]}]},)"
                    R"({"label":"b","neighbours":[{"label":"a","neighbours":[]}]}]})");
}

TEST_F(UserDataJsonTests, TypeNamesOutsideThePlayerDataModelAreUnreadable) {
    // A "$type" has to match a registered type name together with its part after the comma, and
    // the type must then fit the member that holds it. Settings is known but is no Pet, so it
    // fails at the second step. Leaving "$type" out works only where the declared type can be
    // created, which IToy cannot.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"pet":{"$type":"Qentro.Stranger, game","secret":2}})", "which is not a player-data type"},
        {R"({"pet":{"$type":"Qentro.Nobody, game"}})", "which is not a player-data type"},
        {R"({"pet":{"$type":"Qentro.Cat, elsewhere"}})", "which is not a player-data type"},
        {R"({"pet":{"$type":"Qentro.Cat"}})", "which is not a player-data type"},
        {R"({"pet":{"$type":"Qentro.Ball, game"}})", "which does not fit Pet"},
        {R"({"pet":{"$type":"Qentro.Settings, game"}})", "which does not fit Pet"},
        {R"({"pets":[{"$type":"Qentro.Point, game"}]})", "$.pets[0] names the type 'Qentro.Point'"},
        {R"({"$type":"Qentro.Settings, game"})", "which does not fit Profile"},
        {R"({"toy":{"size":3}})", "$.toy has no \"$type\", and IToy cannot be created"},
        {R"({"pet":{"$type":7}})", "$.pet.$type is not a string"},
        {R"({"levels":{"$type":"Qentro.Point, game","$values":[1]}})", "which does not fit"},
    };
    for (const auto& c : cases) {
        // A text that reads without error gives an empty message, which contains none of the
        // reasons, so an unexpected success fails here too.
        EXPECT_NE(ReadFailure(c.text).find(c.reason), std::string::npos) << c.text << " -> " << ReadFailure(c.text);
    }
}

TEST_F(UserDataJsonTests, MembersOfTheWrongKindFailWithTheirPath) {
    // Values are not converted between kinds: "5" is no integer, 1 is no boolean, and 1.5 is not
    // rounded. 4294967296 is 2 to the power 32 and does not fit an int, so it is refused rather
    // than wrapped to 0. A second value after the root makes the whole text invalid.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"coins":"5"})", "$.coins is not an integer"},
        {R"({"coins":1.5})", "$.coins is not an integer"},
        {R"({"coins":4294967296})", "$.coins is not an integer in range"},
        {R"({"music":1})", "$.music is not a boolean"},
        {R"({"name":null})", "$.name is not a string"},
        {R"({"volume":"loud"})", "$.volume is not a number"},
        {R"({"lastPlayed":"yesterday"})", "$.lastPlayed is not a date"},
        {R"({"levels":{}})", "$.levels is not an array"},
        {R"({"levels":[1,"2"]})", "$.levels[1] is not an integer"},
        {R"({"scores":[]})", "$.scores is not an object"},
        {R"({"home":[]})", "$.home is not an object"},
        {R"({"pet":[]})", "$.pet is not an object or null"},
        {R"({"pets":[{"name":3}]})", "$.pets[0].name is not a string"},
        {R"([])", "$ is not an object or null"},
        {R"({"coins":)", "Invalid JSON"},
        {R"({"coins":1} {})", "Invalid JSON"},
        {"", "Invalid JSON"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(ReadFailure(c.text).find(c.reason), std::string::npos) << c.text << " -> " << ReadFailure(c.text);
    }
}

TEST_F(UserDataJsonTests, CollectionsInTheWrappedFormAreRead) {
    EXPECT_EQ(ReadProfile(R"({"levels":{"$values":[4,5]}})")->levels, (std::vector<int>{4, 5}));
    // Gives the vector itself a type name, which the next text uses in its wrapper. Without this
    // registration that name would be refused like the unknown one further down.
    RegisterPlayerDataType<std::vector<int>>(registry, "game", "List`1", "Qentro.IntList");
    EXPECT_EQ(ReadProfile(R"({"levels":{"$type":"Qentro.IntList, game","$values":[6]}})")->levels,
              (std::vector<int>{6}));
    EXPECT_NE(ReadFailure(R"({"levels":{"$type":"Qentro.Elsewhere, game","$values":[6]}})"), "");
    EXPECT_NE(ReadFailure(R"({"levels":{"$values":{}}})").find("$.levels.$values is not an array"), std::string::npos);
}

// Every double and float reads back bit for bit; the non-finite ones are strings.
TEST_F(UserDataJsonTests, FloatingPointValuesRoundTripExactly) {
    // Edge cases for shortest-digit printing: the smallest subnormal, the largest double, a
    // negative zero, and a sum that needs 17 digits to come back unchanged.
    std::vector<double> doubles = {0.1, 1e-5, 1e15, 5e-324, std::numeric_limits<double>::max(), -0.0,
                                   0.30000000000000004, 1.3927926388013963e-143, 5.409760742964738e+124};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    engine::Random random(7);
    for (int i = 0; i < 2000; ++i) {
        // Random bits spread over all exponents, unlike random numbers from a range. About one
        // pattern in 2048 is an infinity or NaN and is skipped, since those are written as strings
        // and checked below.
        const double value = std::bit_cast<double>(random.NextU64());
        if (std::isfinite(value)) doubles.push_back(value);
    }
    for (const double value : doubles) {
        Profile profile;
        profile.ratio = value;
        profile.volume = static_cast<float>(value);
        // Many doubles lie beyond the float range. The largest finite float takes their place, so
        // that this loop stays with values written as numbers.
        if (!std::isfinite(profile.volume)) profile.volume = 3.4028235e38f;
        auto read = ReadProfile(Write(profile));
        // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read->ratio), std::bit_cast<std::uint64_t>(value)) << value;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read->volume), std::bit_cast<std::uint32_t>(profile.volume)) << value;
    }

    Profile odd;
    odd.ratio = std::numeric_limits<double>::quiet_NaN();
    odd.volume = -std::numeric_limits<float>::infinity();
    const std::string text = Write(odd);
    EXPECT_NE(text.find(R"("volume":"-Infinity","ratio":"NaN")"), std::string::npos) << text;
    auto read = ReadProfile(text);
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(read->ratio));
    EXPECT_EQ(read->volume, -std::numeric_limits<float>::infinity());
}

TEST_F(UserDataJsonTests, TextsAreEscapedAndStayValidUtf8) {
    Profile profile;
    // The bytes C3 A9 are a valid two-byte character. FF can never occur in UTF-8, and the final
    // C3 starts a character that has no second byte.
    profile.name = "q\"b\\s\n\t\x01 \xC3\xA9 \xFF\xC3";
    const std::string text = Write(profile);
    // Each of the two bad bytes becomes its own replacement character, EF BF BD, while the valid
    // character is written as it is and not as an escape.
    EXPECT_NE(text.find(R"("name":"q\"b\\s\n\t\u0001 )" "\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos)
        << text;
    // Replacing bad bytes cannot be undone: the name read back holds the replacement characters,
    // not the bytes it started with.
    EXPECT_EQ(ReadProfile(text)->name, "q\"b\\s\n\t\x01 \xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(UserDataJsonTests, ObjectsOutsideThePlayerDataModelCannotBeWritten) {
    Profile profile;
    profile.pet = std::make_shared<Stranger>();
    EXPECT_THROW(Write(profile), engine::InvalidOperationException);

    // Nesting that could not be read back is refused as well.
    Owner owner;
    // Builds a straight chain of 201 rooms, each the sole neighbour of the one before. No room
    // repeats on the path, so the rule that leaves out looping elements does not shorten it and
    // the depth itself must stop the write.
    auto room = std::make_shared<Room>();
    owner.rooms = {room};
    for (int i = 0; i < 200; ++i) {
        auto next = std::make_shared<Room>();
        room->neighbours = {next};
        room = next;
    }
    EXPECT_THROW(Write(owner), engine::InvalidOperationException);
}

TEST_F(UserDataJsonTests, OnlyRegisteredLocalDataClassesAreRead) {
    // The text "{}" is valid, so the failure comes from the requested type alone. Cat may appear
    // inside a profile but cannot be a root.
    EXPECT_THROW(setting.DeserializeObject("{}", engine::TypeKey::Of<Cat>()), engine::InvalidOperationException);
    EXPECT_THROW(setting.DeserializeObject("{}", engine::TypeKey::Of<Recorded>()), engine::InvalidOperationException);
}

} // namespace
} // namespace foundation

namespace foundation {
namespace {

// The description lists no base class, so the members inherited from Recorded stay out of the
// written text.
struct Diary : testing::Recorded {
    std::optional<engine::DateTime> since;
    std::optional<int> pages;
    BOOST_DESCRIBE_CLASS(Diary, (), (since, pages), (), ())
};

TEST_F(UserDataJsonTests, OptionalsRoundTripAbsentAsAbsent) {
    RegisterLocalData<Diary>(registry, "game", "Diary", "Qentro.Diary");
    Diary empty;
    // An empty optional is written as null rather than left out, so the set of members in the text
    // does not depend on the values.
    EXPECT_EQ(Write(empty), R"({"since":null,"pages":null})");
    auto read = std::dynamic_pointer_cast<Diary>(setting.DeserializeObject(Write(empty), engine::TypeKey::Of<Diary>()));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->since.has_value());
    EXPECT_FALSE(read->pages.has_value());

    Diary full;
    full.since = engine::DateTime(2025, 1, 31, 23, 59, 0, engine::DateTimeKind::Utc);
    // Zero is a present value and has to stay distinct from an absent one, which a test with a
    // larger number would not show.
    full.pages = 0;
    read = std::dynamic_pointer_cast<Diary>(setting.DeserializeObject(Write(full), engine::TypeKey::Of<Diary>()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->since, full.since);
    EXPECT_EQ(read->pages, 0);
}

} // namespace
} // namespace foundation
