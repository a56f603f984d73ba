/*
 * Checks the helpers that walk, copy and print types described with the Boost.Describe macros.
 * Entity, Player and Hero form a three-level chain with public, protected and private fields, so
 * one Hero shows whether a walk reaches inherited and hidden members. SavedProgress has no
 * relation to that chain and shares just some field names with it, which tests copying between
 * types. Reward and Slot do the same job for enum text, with a signed and an unsigned 8-bit base.
 */
#include "engine/types/Describe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Entity {
    int id = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(Entity, (), (id, name))

class Player : public Entity {
public:
    int level = 0;
    int Secret() const { return secret_; }
    void SetSecret(int secret) { secret_ = secret; }

protected:
    float speed = 0;

private:
    int secret_ = 0;
    // Placed inside the class so that the description can name the protected and private fields.
    // The lists are bases, public, protected and private members, in that order.
    BOOST_DESCRIBE_CLASS(Player, (Entity), (level), (speed), (secret_))
};

class Hero : public Player {
public:
    std::vector<int> items;
    static constexpr int Limit = 3;  // not a field
    BOOST_DESCRIBE_CLASS(Hero, (Player), (items), (), ())
};

TEST(DescribeTests, FieldsComeBaseMostFirstThenEachDerivedLevel) {
    std::vector<std::string> names;
    ForEachMember<Hero>([&](auto descriptor) { names.emplace_back(descriptor.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"id", "name", "level", "speed", "secret_", "items"}));
}

TEST(DescribeTests, ForEachFieldReachesPrivateAndInheritedMembers) {
    Hero hero;
    ForEachField(hero, [](std::string_view name, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        // The lambda is compiled once per field type, and an int cannot be assigned to the vector,
        // so other types must be dropped at compile time.
        if constexpr (std::is_same_v<Field, int>) {
            field = name == "secret_" ? 42 : 7;
        }
    });
    EXPECT_EQ(hero.id, 7);
    EXPECT_EQ(hero.level, 7);
    EXPECT_EQ(hero.Secret(), 42);

    const Hero& view = hero;
    int sum = 0;
    ForEachField(view, [&](std::string_view, const auto& field) {
        static_assert(std::is_const_v<std::remove_reference_t<decltype(field)>>);
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) sum += field;
    });
    // id and level hold 7 and secret_ holds 42, so the sum is 56; name, speed and items are not
    // int and add nothing.
    EXPECT_EQ(sum, 7 + 7 + 42);
}

TEST(DescribeTests, CopyFieldsBetweenObjectsOfOneClassCopiesEveryField) {
    Hero from;
    from.id = 1;
    from.name = "ada";
    from.level = 9;
    from.SetSecret(5);
    from.items = {1, 2};
    // Starts from defaults, so the values found below can have come only from the copy.
    Hero to;
    CopyFields(from, to);
    EXPECT_EQ(to.id, 1);
    EXPECT_EQ(to.name, "ada");
    EXPECT_EQ(to.level, 9);
    EXPECT_EQ(to.Secret(), 5);
    EXPECT_EQ(to.items, (std::vector<int>{1, 2}));
}

// A loaded record and a live object that share some fields by name and type.
struct SavedProgress {
    int level = 0;
    std::string name;
    double secret_ = 0;  // same name, other type: left alone
    int extra = 0;       // only here
};
BOOST_DESCRIBE_STRUCT(SavedProgress, (), (level, name, secret_, extra))

TEST(DescribeTests, CopyFieldsBetweenTypesTakesOnlySharedNameAndType) {
    SavedProgress saved{12, "bo", 3.5, 4};
    Hero live;
    live.id = 99;
    live.SetSecret(8);
    CopyFields(saved, live);
    EXPECT_EQ(live.level, 12);
    EXPECT_EQ(live.name, "bo");  // inherited from Entity
    // The saved secret_ is the double 3.5; a copy that converted it would have left 3 here instead
    // of 8.
    EXPECT_EQ(live.Secret(), 8);
    EXPECT_EQ(live.id, 99);
}

enum class Reward : std::int8_t { None = 0, Coins = 1, Booster = 2, Chest = -3 };
BOOST_DESCRIBE_ENUM(Reward, None, Coins, Booster, Chest)

enum class Slot : std::uint8_t { First = 1, Second = 2 };
BOOST_DESCRIBE_ENUM(Slot, First, Second)

TEST(DescribeTests, EnumNamesAndNumbersRoundTrip) {
    // 7 and -100 match no enumerator but fit the signed 8-bit range, so their text is the number
    // itself.
    for (const Reward value : {Reward::None, Reward::Coins, Reward::Booster, Reward::Chest, static_cast<Reward>(7),
                               static_cast<Reward>(-100)}) {
        Reward parsed = Reward::None;
        ASSERT_TRUE(TryParseEnum(EnumToString(value), parsed)) << EnumToString(value);
        EXPECT_EQ(parsed, value);
    }
    EXPECT_EQ(EnumToString(Reward::Chest), "Chest");
    EXPECT_EQ(EnumToString(static_cast<Reward>(7)), "7");
    // Read as a signed byte, 200 would print as -56.
    EXPECT_EQ(EnumToString(static_cast<Slot>(200)), "200");
}

TEST(DescribeTests, TryParseEnumAcceptsExactNamesAndIntegerText) {
    struct Case {
        std::string_view text;
        bool ok;
        Slot expected;
    };
    // "9" passes although no enumerator has that value, while "256" is one past what the base type
    // holds. Case, spaces, a second sign and trailing letters are refused.
    const Case cases[] = {
        {"Second", true, Slot::Second}, {"2", true, Slot::Second},   {"+1", true, Slot::First},
        {"9", true, static_cast<Slot>(9)}, {"second", false, Slot{}}, {"", false, Slot{}},
        {"2x", false, Slot{}},          {"-1", false, Slot{}},      {"256", false, Slot{}},
        {"+-1", false, Slot{}},         {" 1", false, Slot{}},
    };
    for (const auto& c : cases) {
        // 77 marks the output, so a failed parse that still wrote to it would show.
        Slot value = static_cast<Slot>(77);
        EXPECT_EQ(TryParseEnum(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.expected : static_cast<Slot>(77)) << c.text;
    }
}

} // namespace
} // namespace engine
