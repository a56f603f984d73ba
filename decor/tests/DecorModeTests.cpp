// Decor mode entered and left in a main scene, over the world and views of content/.
#include "decor/tests/DecorFixture.h"

#include "decor/screens/BuildButton.h"
#include "decor/screens/NOMScreenPresenter.h"
#include "decor/screens/UpgradeRoomScreenPresenter.h"
#include "decor/screens/UpgradeRoomScreenView.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <utility>

namespace decor {
namespace {

class DecorModeTests : public fixtures::DecorFixture {};

// The recorded machine shows that EnterDecorMode asked for the decor state, while the fixture ran
// its entry. The world and the manager must then share one opened presenter.
TEST_F(DecorModeTests, EnteringOpensTheRoomScreenWithAButtonOverEachRoomWhereTheCameraSeesIt) {
    DecorController* world = Enter();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(states->requested.back(), engine::TypeKey::Of<DecorModeState>());
    const auto presenter = world->DecorRoomScreen();
    EXPECT_EQ(presenter->GetScreenStatus(), screens::ScreenStatus::Opened);
    EXPECT_EQ(Scene<DecorModeManager>()->DecorRoomScreen(), presenter);
    const auto& buttons = presenter->ListBuildButton();
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Projects the room's position through the world camera and expects the button within half
        // a unit of it on both axes. Buttons and rooms are paired by index.
        const engine::Vector3 point = world->camera->WorldToScreenPoint(world->ListDecorRoom[i]->GetTransform()->Position());
        const engine::Vector3 placed = buttons[i]->GetTransform()->Position();
        EXPECT_NEAR(placed.x, point.x, 0.5f) << i;
        EXPECT_NEAR(placed.y, point.y, 0.5f) << i;
    }
    // Fixes the vertical order as well: the first room's button sits above the second's.
    EXPECT_GT(buttons[0]->GetTransform()->Position().y, buttons[1]->GetTransform()->Position().y);
}

} // namespace
} // namespace decor

namespace decor {
namespace {

// Adds lookups by room name and by presenter type for the tests of the three decor screens.
class DecorScreenTests : public fixtures::DecorFixture {
protected:
    engine::ui::Button* BuyButtonOf(DecorController* world, const std::string& room) {
        const auto& buttons = world->DecorRoomScreen()->ListBuildButton();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (world->ListDecorRoom[i]->RoomName == room) return buttons[i]->BtnBuy.Get();
        }
        return nullptr;
    }
    const BuildButton* ButtonOf(DecorController* world, const std::string& room) {
        // Relies on the buttons standing in the same order as the world's rooms. Null means an
        // unknown room or a button list that has been emptied, as it is after entering a room.
        const auto& buttons = world->DecorRoomScreen()->ListBuildButton();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (world->ListDecorRoom[i]->RoomName == room) return buttons[i].Get();
        }
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> Active() {
        // Null when no screen is active or the active one has another type, so tests use it both
        // to wait for a screen and to prove its absence.
        return std::dynamic_pointer_cast<T>(manager->CurrentActiveScreen().Value());
    }
};

// Tries both sides of the price: 80 coins buy the room and leave 0, while 79 buy nothing and open
// the popup. A room already owned keeps its stored level 2 and all 100 coins.
TEST_F(DecorScreenTests, BuyingARoomPaysItsPriceOnlyWhenTheCoinsReachItAndOnlyOnce) {
    struct Case {
        const char* name;
        int coins;
        bool alreadyBought;
        int coinsAfter;
        bool bought;
        bool popup;
    };
    // The living room costs 80.
    for (const Case c : {Case{"exactly enough", 80, false, 0, true, false}, Case{"more", 100, false, 20, true, false},
                         Case{"too few", 79, false, 79, false, true}, Case{"bought already", 100, true, 100, true, false}}) {
        SCOPED_TRACE(c.name);
        // The fixture is built once for all the cases, so progress and coins from the previous
        // case have to be replaced before the world is entered.
        progress->DecorRoomModels.Clear();
        if (c.alreadyBought) progress->DecorRoomModels.Add("LivingRoom", 2);
        SetCoins(c.coins);
        DecorController* world = Enter();
        ASSERT_NE(world, nullptr);
        // Entering may play sounds of its own; only those of the purchase are compared.
        sounds->played.clear();
        world->DecorRoomScreen()->OnClickBuyRoom(Room(world, "LivingRoom"));
        runtime.StepFrames(40);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Scene<RoomDecorLocalDataController>()->HasBoughtRoom("LivingRoom"), c.bought);
        EXPECT_EQ(Active<NOMScreenPresenter>() != nullptr, c.popup);
        if (c.bought && !c.alreadyBought) {
            // A room just bought is stored at level -1, which keeps it apart from one with repairs
            // behind it.
            EXPECT_EQ(Scene<RoomDecorLocalDataController>()->GetDecorRoomLevel("LivingRoom"), -1);
            EXPECT_EQ(sounds->played, (std::vector<std::string>{"SFX_Hammer"}));
            // Rebuilt: the bought room's button now opens it.
            EXPECT_TRUE(ButtonOf(world, "LivingRoom")->BtnBuild->GetSceneObject()->ActiveSelf());
            EXPECT_FALSE(ButtonOf(world, "LivingRoom")->BtnBuy->GetSceneObject()->ActiveSelf());
        }
        if (c.alreadyBought) {
            EXPECT_EQ(Scene<RoomDecorLocalDataController>()->GetDecorRoomLevel("LivingRoom"), 2);
        }
        // An open popup would still be the active screen when the next case begins.
        if (auto popup = Active<NOMScreenPresenter>()) {
            auto close = popup->CloseViewAsync();
            Await(close);
        }
        // Leaving destroys the world, and the frames let that finish, so the next Enter does not
        // find this case's world.
        Scene<DecorModeState>()->Exit();
        runtime.StepFrames(2);
    }
}

// The kitchen costs 250, so 300 coins become 50. The checks come straight after the click with no
// frame between, so purchase and rebuild must be complete when the call returns. The living room
// keeps its stored 1 of 4 through the rebuild.
TEST_F(DecorScreenTests, BuyingARoomRebuildsTheOthersFromTheirStoredProgress) {
    progress->DecorRoomModels.Add("LivingRoom", 1);
    SetCoins(300);
    DecorController* world = Enter();
    DecorRoomController* living = Room(world, "LivingRoom");
    EXPECT_EQ(living->RoomLevel(), 1);
    EXPECT_EQ(ButtonOf(world, "LivingRoom")->TxtBuildProgress->GetText(), "1/4");
    world->DecorRoomScreen()->OnClickBuyRoom(Room(world, "Kitchen"));
    EXPECT_EQ(living->RoomLevel(), 1);
    // The new kitchen counts as level 0 in the world and shows 0/5.
    EXPECT_EQ(Room(world, "Kitchen")->RoomLevel(), 0);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(ButtonOf(world, "Kitchen")->TxtBuildProgress->GetText(), "0/5");
    EXPECT_TRUE(ButtonOf(world, "Kitchen")->BtnBuild->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(ButtonOf(world, "Bedroom")->TxtPrice->GetText(), "400");
    EXPECT_EQ(world->DecorRoomScreen()->ListBuildButton().size(), 3u);
}

// The stored level picks the next item: -1 gives the first, at 10, and 1 gives the second, at 20.
// So 11 coins against 10 show the coin button, 10 against 10 and 5 against 20 the ad button, and
// level 4 of 4 neither.
TEST_F(DecorScreenTests, TheUpgradeScreenOffersCoinsBelowTheBalanceTheAdOtherwiseAndNothingOnceAllIsRepaired) {
    struct Case {
        const char* name;
        int stored;
        int coins;
        bool coinButton;
        bool adButton;
    };
    // The living room's items cost 10, 20, 30, 40.
    for (const Case c : {Case{"more coins", -1, 11, true, false}, Case{"exactly the price", -1, 10, false, true},
                         Case{"fewer", 1, 5, false, true}, Case{"all repaired", 4, 100, false, false}}) {
        SCOPED_TRACE(c.name);
        progress->DecorRoomModels.Clear();
        progress->DecorRoomModels.Add("LivingRoom", c.stored);
        SetCoins(c.coins);
        DecorController* world = Enter();
        world->DecorRoomScreen()->OnClickBuildRoom(Room(world, "LivingRoom"));
        std::shared_ptr<UpgradeRoomScreenPresenter> upgrade;
        ASSERT_TRUE(runtime.RunUntil([&] { return (upgrade = Active<UpgradeRoomScreenPresenter>()) != nullptr; }));
        runtime.StepFrames(40);
        // Looked up afresh in each case, because each one opens the screen anew.
        auto* view = canvas->GetComponentInChildren<UpgradeRoomScreenView>(true);
        EXPECT_EQ(view->BtnUpgrade->GetSceneObject()->ActiveSelf(), c.coinButton);
        EXPECT_EQ(view->BtnUpgradeAds->GetSceneObject()->ActiveSelf(), c.adButton);
        EXPECT_TRUE(world->DecorRoomScreen()->ListBuildButton().empty()) << "entering a room takes the buttons";
        // The upgrade screen is closed before the state is left, so that the next case does not
        // take it for its own.
        auto close = upgrade->CloseViewAsync();
        Await(close);
        Scene<DecorModeState>()->Exit();
        runtime.StepFrames(2);
    }
}

// Level 3 leaves one item, priced 40. Two taps are held back behind their ads: the first takes 100
// coins to 60 and finishes the room, and the second must then find nothing to repair and charge
// nothing.
TEST_F(DecorScreenTests, ACoinRepairPaysAfterItsInterstitialAndATapQueuedPastTheLastItemRepairsNothing) {
    progress->DecorRoomModels.Add("LivingRoom", 3);
    SetCoins(100);
    ads->interstitialShows = true;
    DecorController* world = Enter();
    world->DecorRoomScreen()->OnClickBuildRoom(Room(world, "LivingRoom"));
    // Opening the room has an interstitial of its own, which must be finished before the upgrade
    // screen appears.
    ads->FinishInterstitial(false);
    std::shared_ptr<UpgradeRoomScreenPresenter> upgrade;
    ASSERT_TRUE(runtime.RunUntil([&] { return (upgrade = Active<UpgradeRoomScreenPresenter>()) != nullptr; }));
    runtime.StepFrames(40);
    // Two taps while the first interstitial is still up.
    upgrade->UpgradeRoom();
    // The callback is taken out of its slot, because the second tap stores its own callback there.
    auto first = std::move(ads->pendingInterstitial);
    upgrade->UpgradeRoom();
    auto second = std::move(ads->pendingInterstitial);
    first(true);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(Scene<RoomDecorLocalDataController>()->GetDecorRoomLevel("LivingRoom"), 4);
    // Stopped by the check for a fully repaired room, which comes before any price is read or
    // coins are taken.
    second(false);
    EXPECT_EQ(Coins(), 60) << "the last item was repaired already";
    EXPECT_EQ(Scene<RoomDecorLocalDataController>()->GetDecorRoomLevel("LivingRoom"), 4);
    auto* view = canvas->GetComponentInChildren<UpgradeRoomScreenView>(true);
    EXPECT_FALSE(view->BtnUpgrade->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(view->BtnUpgradeAds->GetSceneObject()->ActiveSelf());
    // RebindButtonView hides both buttons and returns before it reaches the price text.
    EXPECT_EQ(view->TxtPrice->GetText(), "40") << "the price keeps its last value";
}

// From 30 coins the payout leads to 80. The balance is read with no frame in between, so the coins
// must be credited before their flight is over; the frames after that are for the popup to close.
TEST_F(DecorScreenTests, TheNotEnoughMoneyPopupPaysFiftyCoinsForItsAd) {
    SetCoins(30);
    Enter();
    Scene<DecorModeManager>()->NotEnoughMoney();
    std::shared_ptr<NOMScreenPresenter> popup;
    ASSERT_TRUE(runtime.RunUntil([&] { return (popup = Active<NOMScreenPresenter>()) != nullptr; }));
    runtime.StepFrames(40);
    popup->OnViewReward();
    EXPECT_EQ(ads->calls.back(), "ShowRewardedAd RewardNOM");
    EXPECT_EQ(Coins(), 80);
    runtime.StepFrames(90);
    EXPECT_NE(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
}

// Covers the ways in and out of decor mode, including an entry that fails.
class DecorEntryTests : public fixtures::DecorFixture {};

// ReturnToGame shows its interstitial, runs the exit action once and takes the buttons away. The
// presenter is held by the test so that its status can be read after the world is gone.
TEST_F(DecorEntryTests, LeavingRunsTheExitActionThenPrePlayClosesTheScreenAndTheStateDestroysTheWorld) {
    DecorController* world = Enter();
    const auto presenter = world->DecorRoomScreen();
    presenter->ReturnToGame();
    EXPECT_EQ(ads->calls.back(), "ShowInterstitialAd BackToGameMode");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(presenter->ListBuildButton().empty());
    // What pre-play and the machine do next.
    Scene<DecorModeManager>()->CloseDecorScreen();
    // The recorded machine leaves no state by itself, so the test does it; this is the step that
    // destroys the world.
    Scene<DecorModeState>()->Exit();
    runtime.StepFrames(60);
    EXPECT_EQ(engine::Object::FindObjectOfType<DecorController>(true), nullptr);
    EXPECT_EQ(presenter->GetScreenStatus(), screens::ScreenStatus::Closed);
    // Closing again does nothing.
    Scene<DecorModeManager>()->CloseDecorScreen();
}

// The manager keeps its screen presenter across visits, while the exit action is replaced on each
// entry: newer runs once and the fixture's counter stays at 0.
TEST_F(DecorEntryTests, ASecondEntryKeepsTheFirstScreenAndTakesTheNewestExitAction) {
    DecorController* first = Enter();
    const auto screen = first->DecorRoomScreen();
    Scene<DecorModeManager>()->CloseDecorScreen();
    Scene<DecorModeState>()->Exit();
    runtime.StepFrames(60);
    int newer = 0;
    // The fixture's Enter is not used here, as it would pass its own exit action in place of this
    // one.
    Scene<DecorModeManager>()->EnterDecorMode([&] { ++newer; });
    Scene<DecorModeState>()->Enter();
    DecorController* second = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] {
        second = engine::Object::FindObjectOfType<DecorController>();
        return second != nullptr && second->DecorRoomScreen() != nullptr;
    }));
    EXPECT_EQ(Scene<DecorModeManager>()->DecorRoomScreen(), screen);
    Scene<DecorModeManager>()->ExitDecorState();
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(exits, 0);
}

// A failed load must not strand the player: the exit action runs, no world is kept, and the log
// names the document.
TEST_F(DecorEntryTests, AWorldThatCannotBeLoadedIsLoggedAndLeavesThroughTheExitAction) {
    testkit::TempDirectory empty;
    // An empty directory as the store's root makes the world's document impossible to find. The
    // next fixture resets the root.
    engine::AssetStore::Default()->SetRoot(empty.Path());
    // A stopped clock makes the next check meaningful: entering the state has to set it running
    // again at once, even though the load fails.
    engine::Time::SetTimeScale(0.0f);
    Scene<DecorModeManager>()->EnterDecorMode([this] { ++exits; });
    // Entered by hand, because the fixture's Enter waits for a world that never comes here.
    Scene<DecorModeState>()->Enter();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(runtime.RunUntil([&] { return exits == 1; }));
    EXPECT_EQ(Scene<DecorModeState>()->World(), nullptr);
    EXPECT_TRUE(runtime.Log().Contains("DecorWorld"));
}

} // namespace
} // namespace decor
