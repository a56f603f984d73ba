/*
 * Compares chosen rows of the shipped tables with the values they are expected to hold, so a
 * changed data row or a changed column reader shows up here. SetUp loads the tables anew before
 * each fixture test, and the bodies then take typed tables from the project scope through Table
 * and look rows up by id. The expected values are the content itself, so an edit to a checked row
 * needs the same edit here. The tutorial record test stands apart: it needs no load and feeds the
 * condition text to a record directly.
 */
#include "engine/core/Exceptions.h"
#include "template/tables/QentroCategoryItemBlueprint.h"
#include "template/tables/QentroCurrencyBlueprint.h"
#include "template/tables/QentroDailyRewardBlueprint.h"
#include "template/tables/QentroFTUEBlueprint.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroLevelBlueprint.h"
#include "template/tables/QentroNotificationBlueprint.h"
#include "template/tables/QentroNotificationDataBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"
#include "template/tests/TemplateTablesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_template {
namespace {

class TemplateTablesTests : public testing::TemplateTablesFixture {
protected:
    // The load asserts inside a helper, and a fatal assertion only leaves the function it is in.
    // GoogleTest still skips the test body after a fatal failure in SetUp, so no test reads
    // half-loaded tables.
    void SetUp() override { LoadTables(); }
};

// Copies the keys in the map's own iteration order, so comparing the result with a literal vector
// checks order and count as well as membership.
template <class Map>
std::vector<typename Map::key_type> KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST_F(TemplateTablesTests, LevelsAreNumberedInFileOrderEachNamingItsTemplate) {
    const auto& levels = Table<QentroLevelBlueprint>();
    ASSERT_EQ(levels.Count(), 33u);
    int expected = 1;
    // The counter rises once per row, so the loop checks order and gaps together: if row 6 came
    // before row 5, the fifth pass would fail with 6 against 5. The key and the Level field are
    // compared separately because they are stored separately.
    for (const auto& [level, record] : levels) {
        EXPECT_EQ(level, expected);
        EXPECT_EQ(record.Level, expected);
        EXPECT_FALSE(record.PrefabName.empty()) << level;
        ++expected;
    }
    EXPECT_EQ(levels.GetDataById(1).PrefabName, "Levels/PhoneTextingLevel");
    EXPECT_EQ(levels.GetDataById(2).PrefabName, "Levels/Level2Outfit");
    // Caught by hand instead of with EXPECT_THROW because the message is checked too. With 33 rows
    // numbered from 1, 34 is the first id past the end, and ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
        levels.GetDataById(34);
        ADD_FAILURE() << "level 34 was found";
    } catch (const datatables::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Blueprint QentroLevelBlueprint doesn't contain Id 34");
    }
}

TEST_F(TemplateTablesTests, TheCoinHasACapAndAFlyingIcon) {
    const auto& coin = Table<QentroCurrencyBlueprint>().GetDataById("Coin");
    EXPECT_EQ(coin.Max, 999999999);
    EXPECT_EQ(coin.FlyingObject, "Templates/FlyingCoin");
    EXPECT_EQ(coin.IconAddressable, "Sprites/Icons/coin");
}

TEST_F(TemplateTablesTests, ShopUnlockTypesCombineTheNamedFlags) {
    const auto& shop = Table<QentroShopBlueprint>();
    // One row for each unlock type that stands alone. The currency is expected to be Coin on all
    // four, including the rows with price 0 and the one unlocked by ads.
    const struct {
        const char* id;
        UnlockType unlock;
        int price;
    } cases[] = {
        {"outfit_casual", UnlockType::None, 0},
        {"outfit_party", UnlockType::SoftCurrency, 300},
        {"outfit_sport", UnlockType::Ads, 3},
        {"bg_city", UnlockType::DailyReward, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(shop.GetDataById(c.id).UnlockType, c.unlock);
        EXPECT_EQ(shop.GetDataById(c.id).Price, c.price);
        EXPECT_EQ(shop.GetDataById(c.id).CurrencyID, "Coin");
    }
    // "Ads,SoftCurrency"
    EXPECT_EQ(static_cast<int>(shop.GetDataById("outfit_royal").UnlockType), 12);
    // Checks the flag test in both directions: a combined value contains Ads, and a row with
    // SoftCurrency alone does not.
    EXPECT_TRUE(HasFlag(shop.GetDataById("outfit_royal").UnlockType, UnlockType::Ads));
    EXPECT_FALSE(HasFlag(shop.GetDataById("outfit_party").UnlockType, UnlockType::Ads));
}

TEST_F(TemplateTablesTests, ItemsKeepTheirCategoryAndOneDefaultPerCategory) {
    const auto& items = Table<QentroItemBlueprint>();
    const auto& categories = Table<QentroCategoryItemBlueprint>();
    // Categories are expected in this order, not sorted: an alphabetical map would put Background
    // first.
    EXPECT_EQ(KeysOf(categories), (std::vector<std::string>{"Outfit", "Background"}));
    const auto& casual = items.GetDataById("outfit_casual");
    EXPECT_EQ(casual.Category, "Outfit");
    EXPECT_TRUE(casual.IsDefaultItem);
    EXPECT_EQ(casual.ImageAddress, "Sprites/Icons/shirt");
    EXPECT_FALSE(items.GetDataById("outfit_party").IsDefaultItem);
}

TEST_F(TemplateTablesTests, DailyRewardsNestTheRowsBelowADayIntoItsRewards) {
    const auto& days = Table<QentroDailyRewardBlueprint>();
    EXPECT_EQ(KeysOf(days), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    const auto& day3 = days.GetDataById(3);
    EXPECT_TRUE(day3.PackImage.empty());
    // Fatal on a mismatch, because the lookups below rely on both reward keys being there.
    ASSERT_EQ(KeysOf(day3.Reward), (std::vector<std::string>{"Coin", "outfit_sport"}));
    const auto& coin = day3.Reward.At("Coin");
    EXPECT_EQ(coin.RewardValue, 150);
    // Position and Size are optional, so their presence is asserted before the arrow is used:
    // reading through an empty optional is undefined behaviour.
    ASSERT_TRUE(coin.Position.has_value());
    EXPECT_FLOAT_EQ(coin.Position->x, -60.0f);
    ASSERT_TRUE(coin.Size.has_value());
    EXPECT_FLOAT_EQ(coin.Size->y, 120.0f);
    EXPECT_TRUE(coin.ShowValue);
    EXPECT_FALSE(day3.Reward.At("outfit_sport").ShowValue);
    // A day without placements leaves them unset.
    const auto& day1 = days.GetDataById(1);
    ASSERT_EQ(day1.Reward.Count(), 1u);
    EXPECT_FALSE(day1.Reward.At("Coin").Position.has_value());
    EXPECT_TRUE(day3.Reward.At("outfit_sport").SpoilReward);
    EXPECT_FALSE(days.GetDataById(7).Reward.At("bg_city").SpoilReward);
    EXPECT_EQ(days.GetDataById(7).PackImage, "Sprites/Icons/box");
}

TEST_F(TemplateTablesTests, TutorialStepsReadTheirListsMapsVectorsAndConditions) {
    const auto& steps = Table<QentroFTUEBlueprint>();
    const auto& choose = steps.GetDataById("choose_item");
    EXPECT_EQ(choose.PreviousSteps, (std::vector<std::string>{"tap_to_play", "open_collection"}));
    const auto conditions = choose.GetRequireCondition();
    // The size is asserted before indexing, so a short list ends the test instead of being read
    // past its end.
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].RequireId, "level");
    EXPECT_EQ(conditions[0].ConditionDetail, "3");
    EXPECT_EQ(conditions[1].RequireId, "currency");
    // The detail is handed over as one string: "Coin:100" is not split into a currency and an
    // amount at this level.
    EXPECT_EQ(conditions[1].ConditionDetail, "Coin:100");
    EXPECT_TRUE(steps.GetDataById("tap_to_play").GetRequireCondition().empty());

    const auto& open = steps.GetDataById("open_collection");
    EXPECT_TRUE(open.EnableTrigger);
    EXPECT_EQ(open.NextStepId, "choose_item");
    EXPECT_EQ(open.BonusOnStart.At("Coin"), 100);
    EXPECT_FLOAT_EQ(open.HandRotation.z, 180.0f);
    EXPECT_FLOAT_EQ(open.HandSizeDelta.x, 120.0f);
    EXPECT_FLOAT_EQ(open.Radius, 120.0f);
    EXPECT_EQ(open.HighLightPath, "UIHome/BottomBar/Collection");
}

TEST(QentroFTUERecordTests, RequireConditionIsReadAnewOnEveryCall) {
    QentroFTUERecord step;
    // A record with no condition text yields an empty list and does not throw, so steps without
    // conditions need no special case.
    EXPECT_TRUE(step.GetRequireCondition().empty());
    step.RequireCondition = R"([{"RequireId":"level","ConditionDetail":"2"}])";
    // The list is changed through this variable only. The next call has to build its entries from
    // the text again and so still gives "level".
    auto first = step.GetRequireCondition();
    first[0].RequireId = "changed";
    EXPECT_EQ(step.GetRequireCondition()[0].RequireId, "level");
    // Broken text can be assigned freely; the error comes when the conditions are asked for.
    step.RequireCondition = "[{";
    EXPECT_THROW(step.GetRequireCondition(), engine::FormatException);
}

TEST_F(TemplateTablesTests, NotificationsReadTheirHourLists) {
    const auto& daily = Table<QentroNotificationBlueprint>().GetDataById("daily_reward");
    // The vectors are compared whole, so the order and number of the entries count as much as
    // their values.
    EXPECT_EQ(daily.HourRangeShow, (std::vector<int>{9, 21}));
    EXPECT_EQ(daily.TimeToShow, (std::vector<int>{24, 0, 0}));
    EXPECT_EQ(Table<QentroNotificationBlueprint>().GetDataById("comeback_3d").TimeToShow, (std::vector<int>{72, 0, 0}));
    EXPECT_TRUE(Table<QentroNotificationDataBlueprint>().GetDataById("comeback_2").RandomAble);
}

} // namespace
} // namespace game_template
