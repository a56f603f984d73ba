/*
 * Checks how the level order text from remote config is parsed and when it replaces the order in
 * force. The parser is first called alone on a table of texts. The later tests build the project,
 * send values through Fetch and read the config's fields and the log. An order is taken whole or
 * refused whole, while the raw text and the other values are updated either way.
 */
#include "game/level/GameRemoteConfig.h"
#include "testkit/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// The text is a std::string and not a C string, so that a case can carry a NUL in its middle.
struct OrderCase {
    const char* name;
    std::string text;
    std::optional<std::vector<int>> loops; // nullopt: refused
};

// Gives the longest list of ones that fits in the size. Each round adds two bytes, so the length
// is odd: 9 bytes for a size of 10, and 1048575 for 1 MB. A size of 0 still gives "1".
std::string RepeatedOnes(std::size_t bytes) {
    std::string text = "1";
    while (text.size() + 2 <= bytes) text += ",1";
    return text;
}

TEST(OrderLevelParsing, TakesSignedDecimalNumbersBetweenSingleCommasAndRefusesAnythingElse) {
    // The NUL case passes its length of 5, because without it the string would end at the NUL and
    // become "1,". The two cases around 2147483647 fix the upper bound to the exact number.
    const std::vector<OrderCase> cases = {
        {"reordered", "2,1,3", std::vector<int>{2, 1, 3}},
        {"one entry", "7", std::vector<int>{7}},
        {"leading zeros", "007,10", std::vector<int>{7, 10}},
        {"duplicates are kept in place", "1,1,2", std::vector<int>{1, 1, 2}},
        {"the largest int", "2147483647", std::vector<int>{2147483647}},
        {"empty", "", std::nullopt},
        {"empty entry", "1,,2", std::nullopt},
        {"trailing comma", "1,2,", std::nullopt},
        {"leading comma", ",1,2", std::nullopt},
        {"plus sign", "+1,2", std::vector<int>{1, 2}},
        {"minus sign", "1,-2", std::vector<int>{1, -2}},
        {"space before", " 1,2", std::vector<int>{1, 2}},
        {"space after a comma", "1, 2", std::vector<int>{1, 2}},
        {"tab at the end", "1,2\t", std::vector<int>{1, 2}},
        {"space inside a number", "1,2 3", std::nullopt},
        {"only a sign", "1,+", std::nullopt},
        {"two signs", "--1", std::nullopt},
        {"letters", "1,two", std::nullopt},
        {"decimal point", "1.5,2", std::nullopt},
        {"beyond an int", "1,2147483648", std::nullopt},
        {"far beyond an int", "99999999999999999999999", std::nullopt},
        {"not UTF-8", "1,\xff\xfe,2", std::nullopt},
        {"a NUL inside", std::string("1,\0,2", 5), std::nullopt},
        {"1 MB", RepeatedOnes(1 << 20), std::nullopt},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(GameRemoteConfig::ParseOrderLevel(c.text, &reason), c.loops) << c.name;
        // A reason is given exactly when the text is refused: it must be empty beside a list and
        // filled beside nullopt. The string is new in each round, so no earlier reason can leak
        // in.
        EXPECT_EQ(reason.empty(), c.loops.has_value()) << c.name << ": " << reason;
    }
    // The cap sits just above what any order needs, not at it.
    EXPECT_TRUE(GameRemoteConfig::ParseOrderLevel(RepeatedOnes(GameRemoteConfig::kMaxOrderLength)).has_value());
}

class GameRemoteConfigTests : public testkit::GameFlowFixture {};

// Counts up from 1, so 3 gives 1, 2, 3; an n below 1 gives an empty list.
std::vector<int> OneTo(int n) {
    std::vector<int> loops;
    for (int i = 1; i <= n; ++i) loops.push_back(i);
    return loops;
}

TEST_F(GameRemoteConfigTests, StartsWithTheDefaultOrderAndRereadsEveryValueWhenRemoteValuesArrive) {
    Build();
    EXPECT_EQ(config->ListOrderLevel, OneTo(33)) << "parsed when the project scope started";
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Info, "Order level: 1,2,3,"));

    Fetch({{"order_level_normal", "2,1,3"}, {"skin_event", "noel"}, {"remote_config_key", "android_b"}});
    EXPECT_EQ(config->ListOrderLevel, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(config->OrderLevel, "2,1,3");
    EXPECT_EQ(config->skin_event, "noel");
    EXPECT_EQ(config->RemoteConfigVariable, "android_b");
    // The results are zero-based positions in the order 2,1,3: level 1 stands at position 1, level
    // 2 at position 0, and 4 is not in it, which gives -1.
    EXPECT_EQ(config->GetLevelFromRemote(1), 1);
    EXPECT_EQ(config->GetLevelFromRemote(2), 0);
    EXPECT_EQ(config->GetLevelFromRemote(4), -1);

    // A provider without the keys leaves every value as it was.
    Fetch({});
    EXPECT_EQ(config->ListOrderLevel, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(config->skin_event, "noel");
    EXPECT_EQ(config->RemoteConfigVariable, "android_b");
}

TEST_F(GameRemoteConfigTests, ARefusedOrderKeepsTheOrderInForceWhileTheOtherValuesAreTaken) {
    Build();
    Fetch({{"order_level_normal", "3,2,1"}});
    // Clearing the log drops the announcement of the good order above, so the last check sees just
    // what the bad ones caused.
    runtime.Log().Clear();
    // An empty text counts as a bad order, unlike a missing key. The last entry is invalid UTF-8,
    // since C3 opens a two-byte sequence and 28 can't continue it.
    for (const std::string& bad : std::vector<std::string>{"", "3,,1", "3,2,", "3,x,1", RepeatedOnes(1 << 20), "\xc3\x28"}) {
        Fetch({{"order_level_normal", bad}, {"skin_event", "summer"}});
        EXPECT_EQ(config->ListOrderLevel, (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(config->OrderLevel, bad) << "the text as received";
        EXPECT_EQ(config->skin_event, "summer");
    }
    // Six bad texts make six warnings, one for each fetch.
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Warning, "Order level rejected"), 6u);
    EXPECT_FALSE(runtime.Log().Contains("Order level: ")) << "only an order taken is announced";
}

TEST_F(GameRemoteConfigTests, AfterDisposeRemoteValuesNoLongerReachIt) {
    Build();
    // Disposing comes before the fetch, so both fields must still hold their defaults afterwards.
    config->Dispose();
    Fetch({{"order_level_normal", "2,1"}, {"skin_event", "noel"}});
    EXPECT_EQ(config->ListOrderLevel, OneTo(33));
    EXPECT_EQ(config->skin_event, "default");
}

} // namespace
} // namespace game
