/*
 * Checks that a player's profile survives a restart and that item records sort in a fixed order.
 * The restart test changes records through the controllers and straight in the data objects, then
 * compares the stored JSON text, starts again and reads the values back through freshly resolved
 * controllers. The null test goes the other way: it writes JSON into the preference store by hand
 * before the first start and checks what the controllers make of it. The comparer test needs
 * neither profile nor container, so it is a plain TEST.
 */
#include "platform/prefs/PreferenceStore.h"
#include "template/controllers/QentroFTUEDataController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroFTUEData.h"
#include "template/data/QentroGameSessionData.h"
#include "template/data/QentroInventoryData.h"
#include "template/data/QentroUserLevelData.h"
#include "template/tests/ProfileFixture.h"

#include <string>
#include <vector>

namespace game_template {
namespace {

class ProfileRestartTests : public testing::ProfileFixture {};

TEST_F(ProfileRestartTests, ARestartReadsBackEveryRecordAsSavedAndNothingMemoryOnly) {
    Start();
    {
        // The handles taken in this block are released at its end, so the checks after the restart
        // cannot read a record left over from the first run.
        auto inventory = Get<QentroInventoryDataController>();
        auto coin = inventory->AddCurrency(120, "Coin");
        ASSERT_TRUE(coin.GetResult());
        inventory->SetOwnedItemData(inventory->GetItemData("outfit_party"), true);
        Get<QentroFTUEDataController>()->CompleteStep("choose_item");
        Get<QentroFTUEData>()->CurrentStep = "choose_item";
        auto levels = Get<QentroLevelDataController>();
        // Level 4 is written directly and is not the level being passed, so finding its stars
        // later shows that the whole level table is stored, not just the current level.
        levels->GetLevelData(4)->StarCount = 3;
        levels->PassCurrentLevel(); // saves all
    }
    const std::string inventoryText = Stored("LD-QentroInventoryData");
    EXPECT_NE(inventoryText.find(R"("Coin":{"Value":120,"TotalEarned":120,"MaxValue":999999999})"), std::string::npos)
        << "a currency's Id is memory only: " << inventoryText;
    EXPECT_NE(inventoryText.find(R"("Outfit":"outfit_party")"), std::string::npos) << inventoryText;
    // The whole text is compared, so the order of the steps matters, and CurrentStep, set to
    // choose_item above, is shown to be absent from what is stored.
    EXPECT_EQ(Stored("LD-QentroFTUEData"),
              R"({"FinishedStep":["choose_item","tap_to_play","open_collection"],"RewardedStep":[]})");

    Restart(Order::ProfileFirst);
    auto inventory = Get<QentroInventoryDataController>();
    EXPECT_EQ(inventory->GetCurrencyValue("Coin"), 120);
    EXPECT_EQ(Get<QentroInventoryData>()->IDToCurrencyData.At("Coin")->Id, "") << "memory only: none after a load";
    EXPECT_EQ(inventory->GetItemData("outfit_party")->CurrentStatus, QentroItemData::Status::Owned);
    EXPECT_EQ(inventory->GetCurrentItemSelected("Outfit"), "outfit_party") << "a stored choice of a table item stays";
    EXPECT_EQ(inventory->GetItemData("outfit_royal")->RemainingAdsProgress, 1000) << "Ads and SoftCurrency: the price";
    EXPECT_TRUE(Get<QentroFTUEDataController>()->IsFinishedStep("tap_to_play"));
    EXPECT_EQ(Get<QentroFTUEData>()->CurrentStep, "");
    auto levels = Get<QentroLevelDataController>();
    // One level was passed from the start: the current level went from 1 to 2, and the highest
    // passed level is 1.
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_EQ(levels->MaxLevel(), 1);
    EXPECT_EQ(levels->GetLevelData(4)->StarCount, 3);
    // Both starts count as an opening, so the stored 1 has become 2.
    EXPECT_EQ(Get<QentroGameSessionData>()->OpenTime, 2);
}

TEST_F(ProfileRestartTests, NullEntriesInAStoredProfileCountAsNoRecord) {
    {
        auto store = platform::PreferenceStore::Default();
        // The current level, 3, points at a null entry on purpose: reading totals must skip it,
        // and losing the level must still find a record to write to.
        store->SetString("LD-QentroUserLevelData", R"({"CurrentLevel":3,"LevelToLevelData":{"2":null,"3":null}})");
        store->SetString("LD-QentroInventoryData",
                         R"({"IDToItemData":{"bg_city":null},"IDToCurrencyData":{"Coin":null}})");
        store->Save();
    }
    Start(Order::ProfileFirst);
    auto levels = Get<QentroLevelDataController>();
    EXPECT_EQ(levels->MaxLevel(), 0);
    EXPECT_EQ(levels->TotalLose(), 0);
    EXPECT_EQ(levels->CurrentLevel(), 3);
    // Level 3 was stored as null, so a count of exactly 1 means that a new record was made and
    // began at zero.
    levels->LoseCurrentLevel();
    EXPECT_EQ(levels->GetLevelData(3)->LoseCount, 1);
    auto inventory = Get<QentroInventoryDataController>();
    EXPECT_EQ(inventory->GetCurrencyValue("Coin"), 0);
    EXPECT_EQ(inventory->GetItemData("bg_city")->CurrentStatus, QentroItemData::Status::Unlocked)
        << "made again by the fix-up";
}

TEST(QentroItemDataOrderTests, OwnedFirstThenFewerAdsThenOrdinalIdsWithMissingRecordsFirst) {
    using Status = QentroItemData::Status;
    // Builds a record from just the three values the order depends on: id, status and remaining
    // ads.
    auto make = [](std::string id, Status status, int ads) {
        auto item = std::make_shared<QentroItemData>(std::move(id), nullptr, nullptr, status);
        item->RemainingAdsProgress = ads;
        return item;
    };
    const auto& order = QentroItemData::DefaultComparer();
    EXPECT_EQ(&order, &QentroItemData::DefaultComparer()) << "one comparer per process";
    const auto owned = make("z", Status::Owned, 9);
    const auto unlocked = make("a", Status::Unlocked, 0);
    const auto lockedB = make("B", Status::Locked, 2);
    const auto lockedA = make("a", Status::Locked, 2);
    const auto lockedFewer = make("c", Status::Locked, 1);
    // The owned item has more ads left (9 against 0) and a later id ("z" against "a"), so status
    // alone can put it first.
    EXPECT_LT(order.Compare(owned, unlocked), 0);
    EXPECT_LT(order.Compare(lockedB, lockedA), 0) << "ordinal: upper case first";
    // The id "c" sorts after "B", so it is the lower ads count, 1 against 2, that decides.
    EXPECT_LT(order.Compare(lockedFewer, lockedB), 0);
    EXPECT_LT(order.Compare(nullptr, owned), 0);
    EXPECT_GT(order.Compare(owned, nullptr), 0);
    EXPECT_EQ(order.Compare(owned, owned), 0);
    // A second object with equal values compares as 0: the order looks at the values and not at
    // which object holds them.
    EXPECT_EQ(order.Compare(lockedA, make("a", Status::Locked, 2)), 0);
}

} // namespace
} // namespace game_template
