/*
 * Tests how a stored inventory is brought in line with the item and shop tables at start, and how
 * generic rewards are paid into it. The fix-up tests put the profile in a certain state, save it,
 * restart and look at the result. DefaultOfSomeCategory picks test data from the shipped table,
 * while Store writes raw profile text to replay the same starting point. Saving before a restart
 * is essential, because the next start reads the stored text.
 */
#include "platform/prefs/PreferenceStore.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroInventoryData.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"
#include "template/tests/ProfileFixture.h"

#include <string>

namespace game_template {
namespace {

using Status = QentroItemData::Status;

class InventoryFixUpTests : public testing::ProfileFixture {
protected:
    // The first category that has a default item in the item table, and that item.
    std::pair<std::string, std::string> DefaultOfSomeCategory() {
        // Goes in table order, so the item returned is also the first default of its own category,
        // the one a stale choice is expected to fall back to.
        for (const auto& [id, row] : *Get<QentroItemBlueprint>()) {
            if (row.IsDefaultItem) return {row.Category, id};
        }
        ADD_FAILURE() << "the item table has no default item";
        return {};
    }
    std::string StoredInventory() { return Stored("LD-QentroInventoryData"); }
    // Overwrites the whole stored inventory. It takes effect at the next start, not in a profile
    // already loaded.
    void Store(const std::string& text) {
        auto store = platform::PreferenceStore::Default();
        store->SetString("LD-QentroInventoryData", text);
        store->Save();
    }
};

TEST_F(InventoryFixUpTests, AFirstRunOwnsAndChoosesTheDefaultItemsAndUnlocksWhatTheShopSells) {
    Start();
    auto inventory = Get<QentroInventoryDataController>();
    const auto items = Get<QentroItemBlueprint>();
    ASSERT_EQ(Get<QentroInventoryData>()->IDToItemData.Count(), items->Count());
    for (const auto& [id, row] : *items) {
        SCOPED_TRACE(id);
        std::shared_ptr<QentroItemData> record;
        ASSERT_TRUE(inventory->TryGetItemData(id, record));
        // The order of the conditions is the rule: being a default item wins over being sold, so
        // an item that is both is expected to be Owned.
        const Status expected = row.IsDefaultItem                            ? Status::Owned
                                : Get<QentroShopBlueprint>()->ContainsKey(id) ? Status::Unlocked
                                                                              : Status::Locked;
        EXPECT_EQ(record->CurrentStatus, expected);
        // An ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(record->ItemBlueprintRecord, nullptr);
        EXPECT_EQ(record->ItemBlueprintRecord->Id, id);
    }
    const auto [category, item] = DefaultOfSomeCategory();
    EXPECT_EQ(inventory->GetCurrentItemSelected(category), item);
}

TEST_F(InventoryFixUpTests, TablesBeforeOrAfterTheProfileGiveTheSameProfile) {
    Start();
    auto inventory = Get<QentroInventoryDataController>();
    const auto [category, defaultItem] = DefaultOfSomeCategory();
    // A stored item the table no longer has, chosen in its category, and a stored status that
    // must survive the fix-up.
    inventory->AddItemData(std::make_shared<QentroItemData>("RemovedFromTable", nullptr, nullptr, Status::Owned));
    // Leaves the category pointing to an id that exists in the profile but not in the table, so
    // the fix-up has to remove the record and also repair the choice.
    inventory->UpdateCurrentSelectedItem(category, "RemovedFromTable");
    const std::string watched = "outfit_sport"; // unlocked by ads
    // Sets up a half-finished ad unlock. If the fix-up treated this known record as new, both the
    // status and the count of 1 would be reset.
    inventory->UpdateStatusItemData(watched, Status::InProgress)->RemainingAdsProgress = 1;
    SaveAll();
    // The profile before any fix-up, kept so that the second start can begin from the same text as
    // the first.
    const std::string stored = StoredInventory();

    Restart(Order::TablesFirst);
    // Writes the repaired profile back to the store, so that the outcome can be compared as text.
    SaveAll();
    const std::string tablesFirst = StoredInventory();
    auto fixed = Get<QentroInventoryDataController>();
    EXPECT_FALSE(fixed->HasItem("RemovedFromTable"));
    EXPECT_EQ(fixed->GetCurrentItemSelected(category), defaultItem) << "the first default item replaces it";
    EXPECT_EQ(fixed->GetItemData(watched)->CurrentStatus, Status::InProgress);
    EXPECT_EQ(fixed->GetItemData(watched)->RemainingAdsProgress, 1) << "only a new record starts at the price";
    for (const auto& [id, record] : Get<QentroInventoryData>()->IDToItemData) {
        EXPECT_NE(record->ItemBlueprintRecord, nullptr) << id << " keeps its table link";
    }

    // Without this the second start would read the already repaired profile, and the comparison
    // would say nothing about the order.
    Store(stored);
    Restart(Order::ProfileFirst);
    SaveAll();
    EXPECT_EQ(StoredInventory(), tablesFirst);
    // Rules out that both orders agree merely because neither changed anything.
    EXPECT_NE(StoredInventory(), stored);
}

TEST_F(InventoryFixUpTests, ACategoryWithoutDefaultItemsKeepsItsStaleChoice) {
    // Replaced before Start, so the profile is built from this table. Hat has no default item,
    // while Outfit has outfit_casual.
    ReplaceTable("QentroItem", "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
                               "hat_red,Red,,Sprites/Items/hat_red,Hat,false\n"
                               "outfit_casual,Casual,,Sprites/Items/outfit_casual,Outfit,true\n");
    Start();
    auto inventory = Get<QentroInventoryDataController>();
    // Both categories get a choice the table doesn't know. Outfit's is replaced by its default,
    // but Hat has nothing to fall back to and keeps the old id.
    inventory->UpdateCurrentSelectedItem("Hat", "hat_gone");
    inventory->UpdateCurrentSelectedItem("Outfit", "outfit_gone");
    SaveAll();
    Restart();
    auto fixed = Get<QentroInventoryDataController>();
    EXPECT_EQ(fixed->GetCurrentItemSelected("Hat"), "hat_gone");
    EXPECT_EQ(fixed->GetCurrentItemSelected("Outfit"), "outfit_casual");
    std::shared_ptr<QentroItemData> hat;
    ASSERT_TRUE(fixed->TryGetItemData("hat_red", hat));
    EXPECT_EQ(hat->CurrentStatus, Status::Locked) << "neither default nor sold";
    EXPECT_EQ(hat->ShopBlueprintRecord, nullptr);
}

TEST_F(InventoryFixUpTests, GenericRewardsPayCurrenciesOwnItemsAndRefuseTheRest) {
    Start();
    auto inventory = Get<QentroInventoryDataController>();
    // The starting balance is read, not assumed, so the check holds whatever a new profile begins
    // with.
    const int coins = inventory->GetCurrencyValue("Coin");
    auto coinReward = inventory->AddGenericReward("Coin", 25);
    ASSERT_TRUE(coinReward.IsCompleted());
    coinReward.GetResult();
    EXPECT_EQ(inventory->GetCurrencyValue("Coin"), coins + 25);
    // Shows that the item isn't owned yet, so the Owned status below must come from the reward.
    ASSERT_EQ(inventory->GetItemData("bg_city")->CurrentStatus, Status::Unlocked);
    auto itemReward = inventory->AddGenericReward("bg_city", 1);
    itemReward.GetResult();
    EXPECT_EQ(inventory->GetItemData("bg_city")->CurrentStatus, Status::Owned);
    // The call itself doesn't throw: the returned task is already complete and holds the error,
    // which comes out of GetResult.
    auto unknown = inventory->AddGenericReward("NoSuchThing", 1);
    ASSERT_TRUE(unknown.IsCompleted());
    try {
        unknown.GetResult();
        FAIL() << "no error";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Need to implemented!!!");
    }
}

// Asks about the same ids that the reward test pays out, so the two must agree: a currency or a
// known item can be paid, an unknown id cannot. Asking needs no task and throws nothing.
TEST_F(InventoryFixUpTests, CanAddGenericRewardAnswersWhatTheRewardWouldPay) {
    Start();
    auto inventory = Get<QentroInventoryDataController>();
    EXPECT_TRUE(inventory->CanAddGenericReward("Coin"));
    EXPECT_TRUE(inventory->CanAddGenericReward("bg_city"));
    EXPECT_FALSE(inventory->CanAddGenericReward("NoSuchThing"));
    EXPECT_FALSE(inventory->CanAddGenericReward(""));
}

} // namespace
} // namespace game_template
