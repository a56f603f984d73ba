// Integer-keyed maps in the player-data JSON form, and the copy of a loaded object into a live one.

#include "foundation/userdata/JsonSetting.h"

#include "engine/core/Exceptions.h"
#include "foundation/tests/UserDataTestTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace foundation {
namespace {

using testing::Point;

// Writes and reads maps with integer keys through JsonSetting, using a data object whose three
// maps differ in key type. The fixture registers that object in its own registry, which the
// setting works from; Read turns text into an object and Failure turns a format error into its
// message. The tests check the exact JSON and its reading back, keys that do not fit their type,
// and the copying of a loaded object into a live one.
struct Progress : ILocalData {
    engine::Dictionary<int, Point> levels;
    std::map<std::int64_t, int> big;
    std::map<std::uint8_t, bool> small;
    // Memory only: not described, so never stored.
    int session = 0;
    void Init() override {}
    BOOST_DESCRIBE_CLASS(Progress, (), (levels, big, small), (), ())
};

class UserDataIntegerKeyTests : public ::testing::Test {
protected:
    UserDataIntegerKeyTests() { RegisterLocalData<Progress>(registry, "game", "Progress", "Qentro.Progress"); }

    // Gives null when the result is not a Progress; exceptions from the setting pass through.
    std::shared_ptr<Progress> Read(std::string_view text) {
        return std::dynamic_pointer_cast<Progress>(setting.DeserializeObject(text, engine::TypeKey::Of<Progress>()));
    }
    // An empty result means the text was read without a format error, so the search for a path in
    // it then fails the test.
    std::string Failure(std::string_view text) {
        try {
            Read(text);
        } catch (const engine::FormatException& e) {
            return e.what();
        }
        return "";
    }

    // Declared before the setting, which is built from it.
    engine::TypeRegistry registry;
    JsonSetting setting{registry};
};

TEST_F(UserDataIntegerKeyTests, KeysAreWrittenAsDecimalTextsInInsertionOrderAndReadBack) {
    Progress progress;
    progress.levels.Add(12, Point{1, 2});
    progress.levels.Add(1, Point{3, 4});
    progress.levels.Add(-5, Point{});
    // The ends of the key ranges: the lowest 64-bit value, and 255, which must come out as digits
    // and not as a character.
    progress.big[std::numeric_limits<std::int64_t>::min()] = 1;
    progress.small[255] = true;
    const std::string text = setting.SerializeObject(&progress);
    // Members follow the order of the description, and levels keeps 12, 1, -5 as added, not
    // sorted.
    EXPECT_EQ(text, R"({"levels":{"12":{"x":1,"y":2},"1":{"x":3,"y":4},"-5":{"x":0,"y":0}},)"
                    R"("big":{"-9223372036854775808":1},"small":{"255":true}})");

    const auto read = Read(text);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->levels.Count(), 3u);
    EXPECT_EQ(read->levels.At(12).y, 2);
    EXPECT_EQ(read->levels.At(1).x, 3);
    EXPECT_TRUE(read->levels.ContainsKey(-5));
    EXPECT_EQ(read->levels.begin()->first, 12) << "the stored order is kept";
    EXPECT_EQ(read->big.at(std::numeric_limits<std::int64_t>::min()), 1);
    EXPECT_TRUE(read->small.at(255));
}

TEST_F(UserDataIntegerKeyTests, AKeyThatIsNoIntegerOfTheKeyTypeIsUnreadable) {
    struct Case {
        const char* text;
        const char* path;
    };
    // 2147483648 is one above the largest 32-bit int; 256 and -1 lie just outside 0 to 255. Each
    // error must name the JSON path down to the offending key.
    for (const Case& c : {Case{R"({"levels":{"one":{}}})", "$.levels.one"},
                          Case{R"({"levels":{"1.5":{}}})", "$.levels.1.5"},
                          Case{R"({"levels":{"2147483648":{}}})", "$.levels.2147483648"},
                          Case{R"({"small":{"256":true}})", "$.small.256"},
                          Case{R"({"small":{"-1":true}})", "$.small.-1"},
                          Case{R"({"big":{"":1}})", "$.big."}}) {
        SCOPED_TRACE(c.text);
        const std::string failure = Failure(c.text);
        EXPECT_NE(failure.find(c.path), std::string::npos) << failure;
    }
}

TEST_F(UserDataIntegerKeyTests, CopyIntoGivesTheLiveObjectEveryMemberOfTheLoadedOne) {
    Progress loaded;
    loaded.levels.Add(3, Point{7, 8});
    loaded.session = 9;
    auto live = std::make_shared<Progress>();
    // Key 1 exists only in the live object, so its absence afterwards shows that the map is
    // replaced, not merged.
    live->levels.Add(1, Point{});
    const auto* type = registry.Get(engine::TypeKey::Of<Progress>()).GetOwnAttribute<PlayerDataType>();
    ASSERT_NE(type->CopyInto, nullptr);
    type->CopyInto(loaded, *live);
    EXPECT_FALSE(live->levels.ContainsKey(1));
    EXPECT_EQ(live->levels.At(3).y, 8);
    // The copy includes session, which the JSON form leaves out.
    EXPECT_EQ(live->session, 9);
}

} // namespace
} // namespace foundation
