// The item collection on the real screen manager, its shipped view template and the template's
// inventory and tables: every way to get an item, the random draw, the cells' bindings and the
// tables' bad rows.
#include "template_screens/collection_new/QentroCollectionItemViewHelper.h"
#include "template_screens/collection_new/QentroNewCollectionScreenPresenter.h"

#include "engine/ui/EventSystem.h"
#include "services/ads/config/AdServicesConfig.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroInventoryData.h"
#include "template/tables/QentroCategoryItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"
#include "template_screens/tests/CollectionSceneFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace template_screens::CollectionNew {
namespace {

using game_template::QentroInventoryDataController;
using game_template::QentroItemData;
using game_template::UnlockType;
using Status = QentroItemData::Status;

// Drives the collection screen through scripted taps where a button is on show, and through direct
// calls where it is hidden or where two calls must land together. Results are read from three
// places: the inventory, the cells and the log. Cells bind asynchronously, so a check on a cell
// has to follow WaitForCells.
class CollectionScreenTests : public testing::CollectionSceneFixture {
protected:
    void SetUp() override {
        StartScene();
        // Rewarded ads off: the facade pays at once, as after a watched ad.
        Get<services::AdServicesConfig>()->EnableRewardedAd = false;
        // The daily-reward and lucky-spin items are listed once their features are unlocked.
        Get<game_template::QentroLevelDataController>()->UnlockFeature(UnlockType::DailyReward | UnlockType::LuckySpin);
        inventory = Get<QentroInventoryDataController>();
    }

    // Opened is reached before the icons are in, so the cells are waited for separately.
    std::shared_ptr<QentroNewCollectionScreenPresenter> OpenCollection() {
        auto screen = Open<QentroNewCollectionScreenPresenter>();
        runtime.StepFrames(3);
        EXPECT_EQ(screen->GetScreenStatus(), screens::ScreenStatus::Opened);
        WaitForCells(*screen);
        return screen;
    }
    // Icons load off the frame loop: until every visible cell shows its latest binding.
    void WaitForCells(const QentroNewCollectionScreenPresenter& screen) {
        // The presenters are listed anew on each poll, so cells that appear during the wait are
        // counted too. An empty grid passes at once.
        auto* grid = screen.GetView()->itemCollectionGridAdapter.Get();
        EXPECT_TRUE(runtime.RunUntil([grid] {
            for (const auto& presenter : grid->GetPresenters()) {
                if (presenter->View()->IsBindingPending()) return false;
            }
            return true;
        }));
    }
    void TapAndWait(const QentroNewCollectionScreenPresenter& screen, const engine::ui::Button* button) {
        Tap(button);
        WaitForCells(screen);
    }
    ItemCollectionItemModelPtr Model(const QentroNewCollectionScreenPresenter& screen, const std::string& id) {
        for (const auto& model : screen.ItemModels()) {
            if (model->ItemData->Id == id) return model;
        }
        // The failure is recorded but the test goes on with a null model, so callers that
        // dereference the result need an id that is listed.
        ADD_FAILURE() << id << " is not listed";
        return nullptr;
    }
    ItemCollectionItemView* Cell(const QentroNewCollectionScreenPresenter& screen, const std::string& id) {
        const auto model = Model(screen, id);
        // The grid holds the category on show, so an item of another category needs ShowCategory
        // first, as the bg_city check does.
        return screen.GetView()->itemCollectionGridAdapter.Get()->GetPresenterAtIndex(model->ItemIndex)->View();
    }
    // Reads the object's own flag, not its parents': a child of a hidden object still counts as
    // shown.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object.Get()->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& component) {
        return component.Get()->GetSceneObject()->ActiveSelf();
    }
    void SetCoins(int value) {
        const int now = inventory->GetCurrencyValue();
        // The balance is changed by a difference: going from 1000 to 300 adds -700. The result is
        // read without running a frame, so the change has to complete at once.
        auto change = inventory->AddCurrency(value - now);
        ASSERT_TRUE(change.GetResult());
    }
    void ShowCategory(QentroNewCollectionScreenPresenter& screen, int index) {
        // Calls the presenter's handler directly, without a tap, and runs frames until it ends.
        auto select = screen.OnButtonCategorySelected(screen.TopButtonModels()[static_cast<std::size_t>(index)]);
        ASSERT_TRUE(runtime.RunUntil([&] { return select.IsCompleted(); }));
        // A faulted task counts as completed too, as the bad-tables test shows, so the result is
        // fetched as well.
        select.GetResult();
        runtime.StepFrames(3);
        WaitForCells(screen);
    }

    std::shared_ptr<QentroInventoryDataController> inventory;
};

TEST_F(CollectionScreenTests, OpensOnTheFirstCategoryWithTheListedItemsInTableOrder) {
    auto screen = OpenCollection();
    ASSERT_EQ(screen->TopButtonModels().size(), 2u);
    EXPECT_EQ(screen->TopButtonModels()[0]->Title, "Outfits");
    std::vector<std::string> shown;
    for (const auto& model : screen->CurrentCategoryModels()) shown.push_back(model->ItemData->Id);
    // No bit of None is in any feature set; "Ads,SoftCurrency" shares two.
    EXPECT_EQ(shown, (std::vector<std::string>{"outfit_party", "outfit_sport", "outfit_royal", "outfit_star"}));
    // HasItem asks for a record, not for ownership: outfit_party has one as well while its status
    // is still Unlocked.
    EXPECT_TRUE(inventory->HasItem("outfit_casual")) << "an unlisted row gets its record all the same";
    EXPECT_EQ(inventory->GetItemData("outfit_party")->CurrentStatus, Status::Unlocked);
    // No chosen item: the first is used and highlighted.
    const auto* first = Cell(*screen, "outfit_party");
    EXPECT_TRUE(Shown(first->objUsed));
    EXPECT_FALSE(Shown(first->objChoose));
    EXPECT_FALSE(Shown(first->objNormal));
    EXPECT_FALSE(Shown(screen->GetView()->btnUnlockRandom)) << "every item has a record once opened";
}

TEST_F(CollectionScreenTests, CoinsBuyAnItemWhenTheBalanceReachesThePrice) {
    struct Case {
        int coins;
        bool bought;
    };
    // The price is 300, so the two rows sit on either side of the limit: exactly enough, and one
    // coin short.
    for (const Case c : {Case{300, true}, Case{299, false}}) {
        SCOPED_TRACE(c.coins);
        // Both rows share one inventory, and the first leaves the item owned, so its status is put
        // back.
        inventory->UpdateStatusItemData("outfit_party", Status::Unlocked);
        // The balance is set before opening because the mark is drawn when the cell is bound.
        SetCoins(c.coins);
        auto screen = OpenCollection();
        testkit::LogCapture log;
        auto* cell = Cell(*screen, "outfit_party");
        ASSERT_TRUE(Shown(cell->btnBuyCoin));
        EXPECT_EQ(Shown(cell->imgLockBuyCoin), !c.bought) << "the not-affordable mark";
        EXPECT_EQ(cell->txtPrice.Get()->GetText(), "300");
        TapAndWait(*screen, cell->btnBuyCoin.Get());
        const auto record = inventory->GetItemData("outfit_party");
        if (c.bought) {
            EXPECT_EQ(inventory->GetCurrencyValue(), 0);
            EXPECT_EQ(record->CurrentStatus, Status::Owned);
            // Buying also puts the item to use. The selection is stored under the category's key
            // "Outfit", not under its title "Outfits".
            EXPECT_EQ(inventory->GetCurrentItemSelected("Outfit"), "outfit_party");
            EXPECT_TRUE(Shown(cell->objUsed));
            EXPECT_FALSE(Shown(cell->btnBuyCoin));
        } else {
            // A refused purchase must leave both the balance and the status as they were.
            EXPECT_EQ(inventory->GetCurrencyValue(), 299);
            EXPECT_EQ(record->CurrentStatus, Status::Unlocked);
            EXPECT_TRUE(log.Contains("Not Enough Coin\nCurrent: 299, Needed: 300"));
        }
        // Closed, with frames to finish, so that the next row starts from a newly opened screen.
        screen->CloseView();
        runtime.StepFrames(30);
    }
}

TEST_F(CollectionScreenTests, ADoubleTapPaysOnce) {
    // With 300 coins the balance alone would stop a second payment. With 600 a second payment
    // could be afforded, so only the item's state can prevent it; 300 must be left.
    for (const int coins : {300, 600}) {
        SCOPED_TRACE(coins);
        inventory->UpdateStatusItemData("outfit_party", Status::Unlocked);
        // The record is shared by both runs, so its progress is put back along with its status.
        inventory->GetItemData("outfit_party")->RemainingAdsProgress = 0;
        SetCoins(coins);
        auto screen = OpenCollection();
        auto* cell = Cell(*screen, "outfit_party");
        // Both taps land before the cell is drawn again.
        cell->OnBuyCoin();
        cell->OnBuyCoin();
        EXPECT_EQ(inventory->GetCurrencyValue(), coins - 300);
        EXPECT_EQ(inventory->GetItemData("outfit_party")->CurrentStatus, Status::Owned);
        screen->CloseView();
        runtime.StepFrames(30);
    }
}

TEST_F(CollectionScreenTests, AnAdsItemPricedThreeIsOwnedAfterTheThirdAd) {
    auto screen = OpenCollection();
    auto* cell = Cell(*screen, "outfit_sport");
    // The record is held across the taps, and the later reads through this pointer see the changes
    // the purchases make.
    const auto record = inventory->GetItemData("outfit_sport");
    ASSERT_EQ(record->RemainingAdsProgress, 3);
    // The first two ads bring the remaining count from 3 to 2 and then to 1. The item stays
    // unlocked with its ad button still on show.
    for (int ad = 1; ad <= 2; ++ad) {
        TapAndWait(*screen, cell->btnBuyAds.Get());
        EXPECT_EQ(record->RemainingAdsProgress, 3 - ad);
        EXPECT_EQ(record->CurrentStatus, Status::Unlocked);
        EXPECT_TRUE(Shown(cell->btnBuyAds));
        EXPECT_FALSE(Shown(cell->objUsed));
    }
    // The third ad takes the last step: the item becomes owned and is put to use in the same tap.
    TapAndWait(*screen, cell->btnBuyAds.Get());
    EXPECT_EQ(record->CurrentStatus, Status::Owned);
    EXPECT_EQ(inventory->GetCurrentItemSelected("Outfit"), "outfit_sport");
    EXPECT_TRUE(Shown(cell->objUsed));
    EXPECT_FALSE(Shown(cell->btnBuyAds));
    EXPECT_FALSE(Shown(cell->btnUse)) << "the used item offers no use";
}

TEST_F(CollectionScreenTests, DailyRewardAndLuckySpinItemsShowTheirButtonAndBuyNothingHere) {
    auto screen = OpenCollection();
    // Plenty of coins, so a missing balance cannot be the reason that nothing is bought.
    SetCoins(1000);
    auto* star = Cell(*screen, "outfit_star");
    EXPECT_FALSE(Shown(star->imgLockBuyCoin)) << "priced 0";
    TapAndWait(*screen, star->btnLuckySpin.Get());
    EXPECT_EQ(inventory->GetItemData("outfit_star")->CurrentStatus, Status::Unlocked);
    // Index 1 is the Backgrounds category. The bg_city cell is fetched after the switch, once the
    // grid shows that category.
    ShowCategory(*screen, 1);
    auto* city = Cell(*screen, "bg_city");
    TapAndWait(*screen, city->btnDailyReward.Get());
    EXPECT_EQ(inventory->GetItemData("bg_city")->CurrentStatus, Status::Unlocked);
    // Neither tap may cost coins, so the full 1000 is still there.
    EXPECT_EQ(inventory->GetCurrencyValue(), 1000);
}

TEST_F(CollectionScreenTests, AnUnlockTypeOutsideTheHandledOnesIsLoggedAndChangesNothing) {
    // Enough coins that the failure below cannot come from the price.
    SetCoins(5000);
    auto screen = OpenCollection();
    auto* royal = Cell(*screen, "outfit_royal");
    EXPECT_FALSE(Shown(royal->btnBuyCoin)) << "no buy button matches a combined type";
    EXPECT_FALSE(Shown(royal->btnBuyAds));
    testkit::LogCapture log;
    // Called directly because the button is hidden. The purchase itself must also refuse the
    // combined type, not merely the view.
    royal->OnBuyAds();
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "buying outfit_royal failed"));
    EXPECT_EQ(inventory->GetItemData("outfit_royal")->CurrentStatus, Status::Unlocked);
    EXPECT_EQ(inventory->GetCurrencyValue(), 5000);
}

TEST_F(CollectionScreenTests, UsingAnOwnedItemChoosesItAndOtherStatusesDoNothing) {
    auto screen = OpenCollection();
    // These three statuses are changed in the inventory while the screen is open. The cells show
    // them after the Refresh below.
    inventory->SetOwnedItemData(inventory->GetItemData("outfit_sport"));
    inventory->UpdateStatusItemData("outfit_royal", Status::Locked);
    inventory->UpdateStatusItemData("outfit_star", Status::InProgress);
    screen->GetView()->itemCollectionGridAdapter.Get()->Refresh();
    WaitForCells(*screen);
    auto* sport = Cell(*screen, "outfit_sport");
    auto* royal = Cell(*screen, "outfit_royal");
    auto* star = Cell(*screen, "outfit_star");
    EXPECT_FALSE(Shown(royal->btnSelect)) << "a locked item can be neither chosen nor bought";
    EXPECT_FALSE(Shown(royal->btnUse));
    EXPECT_TRUE(Shown(star->btnSelect)) << "an item in progress can only be highlighted";
    EXPECT_FALSE(Shown(star->btnLuckySpin));
    // The use button of a locked item is hidden, so the handler is called directly to show that it
    // checks the status itself.
    royal->OnUse();
    // Still no value, although outfit_party is drawn as used: that default is a matter of display
    // and is not stored as a selection.
    EXPECT_FALSE(inventory->GetCurrentItemSelected("Outfit").has_value());
    TapAndWait(*screen, sport->btnUse.Get());
    EXPECT_EQ(inventory->GetCurrentItemSelected("Outfit"), "outfit_sport");
    EXPECT_TRUE(Shown(sport->objUsed));
    // Once an item is really chosen, the first item loses the used mark it had by default.
    EXPECT_FALSE(Shown(Cell(*screen, "outfit_party")->objUsed));
}

TEST_F(CollectionScreenTests, CategoryButtonsSwitchTheGridAndOnlyTheShownOneIsChosen) {
    auto screen = OpenCollection();
    auto* bar = screen->GetView()->topButtonBarAdapter.Get();
    // The bar has one presenter for each category, in the order of the buttons, so index 1 is
    // Backgrounds.
    auto* background = bar->GetPresenterAtIndex(1)->View();
    EXPECT_EQ(background->txtTittle.Get()->GetText(), "Backgrounds");
    EXPECT_FALSE(Shown(background->btnChoose));
    TapAndWait(*screen, background->btnNormal.Get());
    EXPECT_EQ(screen->CurrentSelectedCategoryIndex(), 1);
    // The presenters are asked for again after the tap, so the check does not depend on the bar
    // keeping the same cell views.
    EXPECT_TRUE(Shown(bar->GetPresenterAtIndex(1)->View()->btnChoose));
    EXPECT_FALSE(Shown(bar->GetPresenterAtIndex(0)->View()->btnChoose));
    EXPECT_EQ(screen->GetView()->itemCollectionGridAdapter.Get()->ItemsCount(), 3);
}

TEST_F(CollectionScreenTests, TheAddCoinsAdPays500Coins) {
    auto screen = OpenCollection();
    // A few more frames than usual for the reward to be paid. The balance starts at 0, so 500 is
    // the reward alone.
    Tap(screen->GetView()->btnAddMoreCoin.Get(), 5);
    EXPECT_EQ(inventory->GetCurrencyValue(), 500);
}

// The draw over the items of the category that have no record: input is off while it runs and
// on again however it ends.
TEST_F(CollectionScreenTests, TheRandomDrawGivesInputBackOnEveryExit) {
    struct Case {
        const char* name;
        std::vector<std::string> withoutRecord;
        bool breakTheEnd; // the end's unlock step fails
        float lockedUntil; // seconds after the reward the input is still off
    };
    // With one candidate there is nothing to cycle through and the draw ends soon; with two it
    // runs for about three seconds. The last row repeats the short draw with an end step that
    // fails.
    const Case cases[] = {
        {"one candidate", {"outfit_party"}, false, 0.35f},
        {"several", {"outfit_party", "outfit_star"}, false, 3.05f},
        {"none", {}, false, 0.0f},
        {"failing end", {"outfit_party"}, true, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = OpenCollection();
        // Opening gives the items their records, so the removal has to come after it. An item
        // without a record is what makes it a candidate.
        auto& records = Get<game_template::QentroInventoryData>()->IDToItemData;
        for (const auto& id : c.withoutRecord) records.Remove(id);
        auto* events = engine::ui::EventSystem::Current();
        testkit::LogCapture log;
        if (c.withoutRecord.empty()) {
            screen->OnClickUnlockRandomButton(); // its button is hidden
        } else {
            // The category is selected again so that the screen takes in the missing records and
            // shows the draw button.
            ShowCategory(*screen, 0);
            // A single frame, so that the times below are counted from close to the tap.
            Tap(screen->GetView()->btnUnlockRandom.Get(), 1);
        }
        // Done after the tap: the draw has begun with a sound item, and its final step then meets
        // the missing record.
        if (c.breakTheEnd) Model(*screen, "outfit_party")->ItemData->ItemBlueprintRecord = nullptr;
        if (c.lockedUntil > 0) {
            EXPECT_TRUE(events->IsInputLocked());
            runtime.RunFor(c.lockedUntil);
            EXPECT_TRUE(events->IsInputLocked()) << "still drawing";
        }
        // Together with the wait above this brackets the release: between about 0.35 and 0.55
        // seconds for one candidate, and between 3.05 and 3.25 for several.
        runtime.RunFor(0.2f);
        // Checked for every row, including the failing end and the draw that had nothing to pick.
        // Input left locked would make the whole screen unusable.
        EXPECT_FALSE(events->IsInputLocked());
        if (c.withoutRecord.empty()) {
            EXPECT_TRUE(log.Contains("nothing to draw"));
        }
        if (!c.withoutRecord.empty() && !c.breakTheEnd) {
            // A coin item is owned by its one step; the lucky-spin item too (it costs no step).
            int owned = 0;
            // HasItem comes first, so the record is read only for ids that have one; an item that
            // was not drawn may still lack it. Each id adds 0 or 1, and with two candidates the
            // sum must still be 1.
            for (const auto& id : c.withoutRecord) owned += inventory->HasItem(id) && inventory->GetItemData(id)->CurrentStatus == Status::Owned;
            EXPECT_EQ(owned, 1) << "one item drawn";
        }
        screen->CloseView();
        runtime.StepFrames(30);
    }
}

TEST_F(CollectionScreenTests, TheNotAffordableMarkFollowsThePriceInTheItemsCurrencyWhateverItsUnlockType) {
    struct Case {
        const char* currency;
        int price;
        UnlockType unlockType;
        bool affordable;
    };
    // With 100 coins, a price of 100 is still affordable and 101 is not. The last row has the same
    // price under the Ads type and gives the same answer, so the unlock type plays no part.
    const Case cases[] = {
        {"", 999, UnlockType::SoftCurrency, true}, {"Coin", 100, UnlockType::SoftCurrency, true},
        {"Coin", 101, UnlockType::SoftCurrency, false}, {"Coin", 101, UnlockType::Ads, false},
    };
    SetCoins(100);
    auto helper = Get<QentroCollectionItemViewHelper>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.price));
        // The model carries a shop row and nothing else, so the helper has to decide without an
        // item row or a status.
        ItemCollectionItemModel model;
        model.ItemData = std::make_shared<QentroItemData>();
        model.ItemData->ShopBlueprintRecord =
            std::make_shared<const game_template::QentroShopRecord>(game_template::QentroShopRecord{"x", c.unlockType, c.currency, c.price});
        EXPECT_EQ(helper->IsItemBuyCoinAble(model), c.affordable);
    }
}

TEST_F(CollectionScreenTests, AnOlderBindingOfACellWritesNothing) {
    auto screen = OpenCollection();
    auto helper = Get<QentroCollectionItemViewHelper>();
    auto* cell = Cell(*screen, "outfit_party");
    // The older binding's icon has not been loaded yet; the newer one's is.
    auto older = std::make_shared<ItemCollectionItemModel>(*Model(*screen, "outfit_sport"));
    older->ItemData = std::make_shared<QentroItemData>(*older->ItemData);
    auto row = *older->ItemData->ItemBlueprintRecord;
    row.ImageAddress = "Sprites/Icons/trophy";
    older->ItemData->ItemBlueprintRecord = std::make_shared<const game_template::QentroItemRecord>(row);
    // This is the screen's own model. Its buy callback is replaced below, so the tap at the end
    // records a name instead of buying.
    const auto newer = Model(*screen, "outfit_party");
    std::string bought;
    older->OnBuyItem = [&](const ItemCollectionItemModelPtr&) { bought = "older"; };
    newer->OnBuyItem = [&](const ItemCollectionItemModelPtr&) { bought = "newer"; };

    // Both bindings target the same cell and overlap. The first is still waiting for its icon when
    // the second starts, so it may finish after it.
    auto first = helper->BindDataItem(older, cell);
    auto second = helper->BindDataItem(newer, cell);
    EXPECT_FALSE(first.IsCompleted()) << "the older icon is still loading";
    // Both have to end before the checks; otherwise a late write by the older binding would go
    // unseen.
    ASSERT_TRUE(runtime.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    runtime.StepFrames(2);
    // The icon, the price and the buy callback must all belong to the newer model. The trophy or
    // the "older" callback here would mean that the first binding wrote after it was replaced.
    EXPECT_EQ(cell->imgIcon.Get()->SpriteKey(), "Sprites/Icons/confetti");
    EXPECT_EQ(cell->txtPrice.Get()->GetText(), "300");
    cell->OnBuyCoin();
    EXPECT_EQ(bought, "newer");
}

TEST_F(CollectionScreenTests, BadTablesFailTheOpeningWithALogLine) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* logged;
    };
    const Case cases[] = {
        {"an item without a shop row", [this] { Get<game_template::QentroShopBlueprint>()->Remove("bg_beach"); },
         "doesn't contain Id bg_beach"},
        {"no category", [this] { Get<game_template::QentroCategoryItemBlueprint>()->Clear(); }, "category table is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The damage adds up: the shop row is still missing when the second case clears the
        // categories, and that case expects the line about the empty table.
        c.spoil();
        testkit::LogCapture log;
        // The manager is called directly because OpenCollection expects the screen to reach
        // Opened.
        auto open = manager->OpenScreen<QentroNewCollectionScreenPresenter>();
        ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
        // The failure has to reach whoever opened the screen, besides being logged.
        EXPECT_TRUE(open.IsFaulted());
        runtime.StepFrames(3);
        EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, c.logged));
        auto screen = manager->GetScreen<QentroNewCollectionScreenPresenter>();
        ASSERT_TRUE(runtime.RunUntil([&] { return screen.IsCompleted(); }));
        // The manager still hands out a screen object after the failed opening, and its status
        // must not claim that it is open.
        EXPECT_NE(screen.GetResult()->GetScreenStatus(), screens::ScreenStatus::Opened);
    }
}

} // namespace
} // namespace template_screens::CollectionNew
