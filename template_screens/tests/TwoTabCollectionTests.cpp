// The two-tab collection on the real screen manager with its shipped view template, the
// template's inventory, and item and shop tables of its own (the shipped tables have no items of
// the category "Item").
#include "template_screens/collection/QentroCollectionScreenPresenter.h"

#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroInventoryData.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"
#include "template_screens/tests/CollectionSceneFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace template_screens::Collection {
namespace {

using Elements::ItemCollectionItemView;
using game_template::QentroItemData;
using Status = QentroItemData::Status;

// Four rows have the category "Item" and the shirt alone has "Outfit", so a list by category must
// drop exactly one. Each row has its own picture, which lets a test tell a wrongly bound cell from
// the right one.
constexpr const char* kItems = "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
                               "hat,Hat,,Sprites/Icons/crown,Item,false\n"
                               "shirt,Shirt,,Sprites/Icons/shirt,Outfit,false\n"
                               "bag,Bag,,Sprites/Icons/box,Item,false\n"
                               "ring,Ring,,Sprites/Icons/heart,Item,false\n"
                               "cup,Cup,,Sprites/Icons/trophy,Item,false\n";
// Shop order is what counts: the shirt comes first and is skipped.
constexpr const char* kShop = "Id,UnlockType,CurrencyID,Price\n"
                              "shirt,SoftCurrency,Coin,50\n"
                              "hat,SoftCurrency,Coin,100\n"
                              "bag,SoftCurrency,Coin,200\n"
                              "ring,Ads,Coin,3\n"
                              "cup,SoftCurrency,Coin,400\n";

// Each test starts with both tables read and the inventory fetched, but with no screen open. A
// test can therefore still change statuses or tables, and the collection sees them when it opens.
class TwoTabCollectionTests : public testing::CollectionSceneFixture {
protected:
    void SetUp() override {
        StartScene();
        UseTables(kItems, kShop);
        inventory = Get<game_template::QentroInventoryDataController>();
    }
    void UseTables(const std::string& items, const std::string& shop) {
        auto readItems = Get<game_template::QentroItemBlueprint>()->DeserializeFromCsv(items);
        auto readShop = Get<game_template::QentroShopBlueprint>()->DeserializeFromCsv(shop);
        // Taking both results makes a table that can't be read fail here and not in some later
        // check.
        readItems.GetResult();
        readShop.GetResult();
    }
    // The status check doesn't stop the test, so the screen is returned even when it failed to
    // reach Opened.
    std::shared_ptr<QentroCollectionScreenPresenter> OpenCollection() {
        auto screen = Open<QentroCollectionScreenPresenter>();
        runtime.StepFrames(3);
        EXPECT_EQ(screen->GetScreenStatus(), screens::ScreenStatus::Opened);
        return screen;
    }
    // Pictures load off the frame loop; a bound cell shows its price.
    void ShowItems(QentroCollectionScreenPresenter& screen) {
        Tap(screen.GetView()->ItemsButton.Get()->Button());
        auto* grid = screen.GetView()->ItemCollectionAdapter.Get();
        // An empty grid counts as not ready, or the wait would end before any cell exists. "0" is
        // taken as the text of a cell not bound yet, so this works only while each listed row has
        // a price other than 0.
        EXPECT_TRUE(runtime.RunUntil([grid] {
            const auto presenters = grid->GetPresenters();
            if (presenters.empty()) return false;
            for (const auto& presenter : presenters) {
                if (presenter->View()->PriceText.Get()->GetText() == "0") return false;
            }
            return true;
        }));
    }
    // A cell is found by its position in the screen's list and not by the model's Index, which is
    // the shop row: the hat is at position 0 with Index 1. Tests call this again after a tap,
    // since a redraw may bind the item to another view.
    ItemCollectionItemView* Cell(QentroCollectionScreenPresenter& screen, const std::string& id) {
        const auto& list = screen.ItemLists();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->QentroItemInventoryData->Id == id) {
                return screen.GetView()->ItemCollectionAdapter.Get()->GetPresenterAtIndex(static_cast<int>(i))->View();
            }
        }
        ADD_FAILURE() << id << " is not listed";
        return nullptr;
    }
    // Which of the state objects the cell shows, and whether it is marked chosen.
    static std::string Look(const ItemCollectionItemView& cell) {
        // The words come in a fixed order, each with a trailing blank, so an owned and chosen cell
        // gives "owned chosen ". Comparing the whole string also catches a state object that
        // should have been switched off.
        std::string look;
        if (cell.OwnedObj.Get()->ActiveSelf()) look += "owned ";
        if (cell.UnlockedObj.Get()->ActiveSelf()) look += "unlocked ";
        if (cell.LockedObj.Get()->ActiveSelf()) look += "locked ";
        if (cell.ChoosedObj.Get()->ActiveSelf()) look += "chosen ";
        return look;
    }

    std::shared_ptr<game_template::QentroInventoryDataController> inventory;
};

TEST_F(TwoTabCollectionTests, ListsTheShopsItemRowsWithTheirShopIndexAndOpensOnTheEmptyCharacterTab) {
    auto screen = OpenCollection();
    std::vector<std::string> listed;
    std::vector<int> indexes;
    for (const auto& model : screen->ItemLists()) {
        listed.push_back(model->QentroItemInventoryData->Id);
        indexes.push_back(model->Index);
        EXPECT_EQ(model->Category, "Item");
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"hat", "bag", "ring", "cup"}));
    // Indexes count all shop rows from 0. The shirt holds row 0 and is skipped, and the others
    // keep their own rows, so the list starts at 1 and is not renumbered.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(inventory->GetItemData("hat")->CurrentStatus, Status::Locked) << "a new record starts Locked";
    // The skipped row leaves no record in the inventory.
    EXPECT_FALSE(inventory->HasItem("shirt"));
    EXPECT_FALSE(screen->GetView()->ItemCollectionAdapter.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(screen->GetView()->CharactersButton.Get()->IsOn()) << "the template's looks, left as they are";
    EXPECT_FALSE(screen->GetView()->ItemsButton.Get()->IsOn());
}

TEST_F(TwoTabCollectionTests, EachCellShowsItsStatusTheChosenMarkAndItsPriceAndInProgressLooksLocked) {
    // Statuses are set before opening so that the first binding already sees them. The hat is left
    // alone and covers Locked, so the four cells show the four statuses.
    inventory->UpdateStatusItemData("bag", Status::Owned);
    inventory->UpdateStatusItemData("ring", Status::Unlocked);
    inventory->UpdateStatusItemData("cup", Status::InProgress);
    // The selection is stored under "Outfit" although the bag's own category is "Item". Its cell
    // is still expected to show the mark, so the mark must not be looked up by the item's
    // category.
    inventory->UpdateCurrentSelectedItem("Outfit", "bag");
    auto screen = OpenCollection();
    // Capturing starts before the cells are bound, because the message about the cup comes with
    // the first binding and is counted below.
    testkit::LogCapture log;
    ShowItems(*screen);
    EXPECT_TRUE(screen->GetView()->ItemCollectionAdapter.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(screen->GetView()->CharactersButton.Get()->IsOn());
    EXPECT_TRUE(screen->GetView()->ItemsButton.Get()->IsOn());
    struct Case {
        const char* id;
        const char* look;
        const char* price;
        const char* picture;
    };
    for (const Case c : {Case{"hat", "locked ", "100", "Sprites/Icons/crown"}, Case{"bag", "owned chosen ", "200", "Sprites/Icons/box"},
                         Case{"ring", "unlocked ", "3", "Sprites/Icons/heart"}, Case{"cup", "locked ", "400", "Sprites/Icons/trophy"}}) {
        SCOPED_TRACE(c.id);
        auto* cell = Cell(*screen, c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Look(*cell), c.look);
        EXPECT_EQ(cell->PriceText.Get()->GetText(), c.price) << "the InProgress cell is bound to its end";
        EXPECT_EQ(cell->ItemImage.Get()->SpriteKey(), c.picture);
    }
    // Another binding of the same cells logs nothing more.
    Tap(Cell(*screen, "ring")->SelectButton.Get());
    runtime.StepFrames(5);
    // The count covers the first binding and the one after the tap on the ring: a message for each
    // binding would give 2 or more.
    EXPECT_EQ(log.Count("item cup is InProgress, shown as Locked"), 1u);
    EXPECT_EQ(inventory->GetItemData("cup")->CurrentStatus, Status::InProgress) << "the look changes nothing stored";
}

TEST_F(TwoTabCollectionTests, BuyingOwnsTheItemForFreeAndRedrawsItsCell) {
    // The balance is read before anything is bought. The hat's shop price is 100, so a payment
    // would show as a difference from this value.
    const int coins = inventory->GetCurrencyValue();
    auto screen = OpenCollection();
    ShowItems(*screen);
    auto* cell = Cell(*screen, "hat");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(Look(*cell), "locked ");
    Tap(cell->BuyItemButton.Get());
    runtime.StepFrames(5);
    EXPECT_EQ(inventory->GetItemData("hat")->CurrentStatus, Status::Owned);
    // The cell is looked up anew, since the old pointer may no longer be the hat's view after the
    // redraw.
    EXPECT_EQ(Look(*Cell(*screen, "hat")), "owned ");
    EXPECT_EQ(inventory->GetCurrencyValue(), coins) << "no payment";
    EXPECT_FALSE(inventory->GetCurrentItemSelected("Item").has_value()) << "nor a new chosen item";
    // A second buy, after the cell was bound again, still reaches one handler.
    Tap(Cell(*screen, "hat")->BuyItemButton.Get());
    // Binding has to replace the buy handler. If it added one each time, the count would grow with
    // each redraw and one tap would run the purchase several times.
    EXPECT_EQ(Cell(*screen, "hat")->BuyItemButton.Get()->OnClick().Count(), 1u);
}

TEST_F(TwoTabCollectionTests, HomeOpensTheSimpleHomeAndCharactersHidesTheGridAgain) {
    auto screen = OpenCollection();
    ShowItems(*screen);
    Tap(screen->GetView()->CharactersButton.Get()->Button());
    EXPECT_FALSE(screen->GetView()->ItemCollectionAdapter.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(screen->GetView()->CharactersButton.Get()->IsOn());
    Tap(screen->GetView()->HomeButton.Get());
    // The active screen is compared by its type name, which spares the test from including the
    // home presenter.
    EXPECT_EQ(engine::TypeKey::OfInstance(*manager->CurrentActiveScreen().Value()).Name(), "QentroHomeSimpleScreenPresenter");
}

TEST_F(TwoTabCollectionTests, AShopRowWithoutAnItemRowFailsTheOpeningWithALoggedError) {
    // The scarf is in the shop but not in the item table. The tables are read again before the
    // screen opens, as the list is built during opening.
    UseTables(kItems, std::string(kShop) + "scarf,SoftCurrency,Coin,10\n");
    testkit::LogCapture log;
    // The manager is called directly because OpenCollection expects the screen to reach Opened.
    // The task must first complete, and its result then rethrows the failure.
    auto open = manager->OpenScreen<QentroCollectionScreenPresenter>();
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    EXPECT_ANY_THROW(open.GetResult());
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "doesn't contain Id scarf"));
}

} // namespace
} // namespace template_screens::Collection
