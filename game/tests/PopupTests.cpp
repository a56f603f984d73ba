// The game's in-level popups, the cover and the offline watcher, on the real screen manager with
// the view templates of content/.
#include "game/tests/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using fixtures::ECharacterGender;

class PopupTests : public fixtures::MainSceneFixture {};

// The "before" values are what the popup shows when it has just opened, the "after" values what it
// shows once its animation is over.
struct WinCase {
    int won;
    std::string daysBefore;
    float sliderBefore;
    std::string daysAfter;
    float sliderAfter;
};

TEST_F(PopupTests, EachWinPaysFiftyCoinsAndCountsTheDaysUpToTheWonLevel) {
    const std::vector<WinCase> cases = {
        {1, "0 days", 0.0f, "1 days", 1.0f / 50},
        {7, "6 days", 6.0f / 50, "7 days", 7.0f / 50},
        {50, "49 days", 49.0f / 50, "50 days", 1.0f},
        // The bar stays full from here on while the days count on.
        {51, "50 days", 1.0f, "51 days", 1.0f},
    };
    for (const auto& c : cases) {
        // The popup opens after the level has advanced, so a win at level 7 is set up as current
        // level 8 and shown as 7 days.
        SetCurrentLevel(c.won + 1);
        // The cases share one inventory and the coins add up, so the payment is measured against
        // the balance at the start of the round.
        const int coins = Coins();
        ads->calls.clear();
        auto popup = Open<PopupWinScreenPresenter>();
        ASSERT_NE(popup, nullptr);
        auto* view = canvas->GetComponentInChildren<PopupWinScreenView>(true);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->TxtAddCurrency->GetText(), "+50");
        EXPECT_EQ(Coins(), coins + 50) << c.won;
        // Searching backwards from position 0 makes this a test for a prefix; what follows the
        // popup's name is left open.
        EXPECT_EQ(ads->calls.front().rfind("ShowMREC PopupWin ", 0), 0u);
        EXPECT_EQ(view->txtCountDay->GetText(), c.daysBefore) << c.won;
        // The tolerance allows for the bar having moved a little during the frames Open has
        // already run. After the animation the value is compared much more tightly.
        EXPECT_NEAR(view->slider->Value(), c.sliderBefore, 0.03f) << c.won;
        // Longer than the animation from the old day to the new one, so text and bar have reached
        // their final values.
        runtime.RunFor(1.1f);
        EXPECT_EQ(view->txtCountDay->GetText(), c.daysAfter) << c.won;
        EXPECT_FLOAT_EQ(view->slider->Value(), c.sliderAfter) << c.won;

        At(view, "Panel/btnNext")->GetComponent<engine::ui::Button>()->Press();
        const auto clicks = analytics->Events<game_template::Pellix::ButtonClick>();
        ASSERT_FALSE(clicks.empty());
        EXPECT_EQ(clicks.back()->screen_name, "Main/PopupWinScreenView");
        EXPECT_EQ(clicks.back()->name, "btnNext") << "the field's name reaches analytics";
        // With no interstitial on screen the whole chain runs inside the press: ad request, MREC
        // hidden, pre-play requested, popup closed. No frames are needed before these checks.
        EXPECT_EQ(ads->calls[ads->calls.size() - 2], "ShowInterstitialAd PopupWin");
        EXPECT_EQ(ads->calls.back(), "HideMREC PopupWin");
        EXPECT_TRUE(AskedForPrePlay());
        EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
        // Lets what is left of the closing run out before the next case opens the same popup.
        runtime.RunFor(1.0f);
    }
}

TEST_F(PopupTests, TheWinPopupShowsThePlayersCoupleAndWaitsForTheInterstitialToClose) {
    userLocalData->ECharacterGender = ECharacterGender::Female;
    SetCurrentLevel(3);
    auto popup = Open<PopupWinScreenPresenter>();
    auto* view = canvas->GetComponentInChildren<PopupWinScreenView>(true);
    EXPECT_TRUE(At(view, "Panel/Couple/caseLoverFemale")->ActiveSelf());
    EXPECT_FALSE(At(view, "Panel/Couple/caseLoverMale")->ActiveSelf());

    // From here on the ad stays up until FinishInterstitial is called, which splits the chain seen
    // in the previous test into two halves.
    ads->interstitialShows = true;
    At(view, "Panel/btnNext")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_FALSE(AskedForPrePlay()) << "the ad is still up";
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    ads->FinishInterstitial(true);
    EXPECT_TRUE(AskedForPrePlay());
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
}

class LosePopupTests : public PopupTests {
protected:
    // Sets both fields, so it must come before anything that uses view or NoThanks. The view is
    // looked up anew at each opening.
    std::shared_ptr<PopupLoseScreenPresenter> OpenLose() {
        popup = Open<PopupLoseScreenPresenter>();
        view = canvas->GetComponentInChildren<PopupLoseScreenView>(true);
        return popup;
    }
    engine::ui::Button* NoThanks() { return view->BtnNoThanks.Get(); }

    std::shared_ptr<PopupLoseScreenPresenter> popup;
    PopupLoseScreenView* view = nullptr;
};

TEST_F(LosePopupTests, TheDeclineButtonFadesInAfterTheCountdown) {
    OpenLose();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"SFX_Lose"});
    EXPECT_EQ(ads->calls.front().rfind("ShowMREC PopupLose ", 0), 0u);
    EXPECT_FALSE(NoThanks()->GetSceneObject()->ActiveSelf());
    // The countdown ends between 2.8 and 3.1 seconds after the opening, and the fade is over by
    // 3.7. The checks sit on either side of these changes.
    runtime.RunFor(2.8f);
    EXPECT_FALSE(NoThanks()->GetSceneObject()->ActiveSelf());
    EXPECT_GT(view->CountDownImage->FillAmount(), 0.0f);
    runtime.RunFor(0.3f);
    EXPECT_EQ(view->CountDownImage->FillAmount(), 0.0f);
    EXPECT_TRUE(NoThanks()->GetSceneObject()->ActiveSelf());
    // The button is already visible but takes no press until it is fully opaque, so an early tap
    // cannot skip the level.
    EXPECT_FALSE(NoThanks()->Interactable()) << "fading in";
    runtime.RunFor(0.6f);
    EXPECT_TRUE(NoThanks()->Interactable());
    EXPECT_EQ(NoThanks()->GetSceneObject()->GetComponent<engine::ui::Graphic>()->GetColor().a, 1.0f);
}

TEST_F(LosePopupTests, DecliningRecordsTheLossOnceMovesOnAndSavesTheAdvance) {
    SetCurrentLevel(7);
    std::vector<std::pair<int, bool>> ended;
    auto subscription = project->Resolve<foundation::SignalBus>()->SubscribeScoped<game_template::LevelEndedSignal>(
        foundation::SignalBus::Callback<game_template::LevelEndedSignal>(
            [&](const game_template::LevelEndedSignal& signal) { ended.emplace_back(signal.Level, signal.IsWin); }));
    OpenLose();
    // 3.7 seconds is the countdown plus the fade, 2.8 + 0.3 + 0.6, after which the button accepts
    // a press.
    runtime.RunFor(3.7f);
    // Both records are emptied after the opening, so the counts below cover just what the presses
    // cause.
    runtime.Log().Clear();
    states->requested.clear();
    NoThanks()->Press();
    // The second press arrives before any frame has run. It must add no loss, no advance and no
    // request.
    NoThanks()->Press();
    EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{7, false}}));
    EXPECT_EQ(levelData->GetLevelData(7)->LoseCount, 1);
    // Declining counts the loss and yet marks the level as passed, because the player moves on to
    // level 8 without winning.
    EXPECT_EQ(levelData->GetLevelData(7)->LevelStatus, game_template::LevelData::Status::Passed);
    EXPECT_EQ(userLevels->CurrentLevel, 8) << "a second tap skips no level";
    EXPECT_EQ(states->requested, std::vector<engine::TypeKey>{engine::TypeKey::Of<PrePlayGameState>()});
    EXPECT_EQ(ads->calls.back(), "HideMREC PopupLose");
    runtime.StepFrames(3);
    // The loss's own save, and one after the advance.
    EXPECT_EQ(runtime.Log().Count("Saved all data"), 2u);

    // The next opening declines again.
    runtime.RunFor(1.0f);
    // The guard against a second tap lasts for one opening. Had it survived the close, this press
    // would do nothing and the level would stay at 8.
    OpenLose();
    runtime.RunFor(3.7f);
    NoThanks()->Press();
    EXPECT_EQ(userLevels->CurrentLevel, 9);
}

TEST_F(LosePopupTests, RetryReplaysTheLevelOnlyAfterThePaidAd) {
    SetCurrentLevel(4);
    OpenLose();
    // An ad that does not pay leaves everything as it was, so the same open popup can be tried
    // again.
    ads->rewardedPays = false;
    view->BtnRetryAds->Press();
    EXPECT_TRUE(states->requested.empty());
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    ads->rewardedPays = true;
    view->BtnRetryAds->Press();
    EXPECT_EQ(ads->calls[ads->calls.size() - 2], "ShowRewardedAd RewardRetryLevel");
    EXPECT_TRUE(AskedForPrePlay());
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    // A retry is not a loss: the level number stays at 4, no loss is counted and the status is not
    // advanced.
    EXPECT_EQ(userLevels->CurrentLevel, 4);
    EXPECT_EQ(levelData->GetLevelData(4)->LoseCount, 0);
    EXPECT_EQ(levelData->GetLevelData(4)->LevelStatus, game_template::LevelData::Status::Locked);
}

TEST_F(PopupTests, TheHudsDecorButtonSlidesOffAfterTheFirstTouchAndComesBackWithTheNextOpening) {
    SetCurrentLevel(3);
    auto hud = Open<PopupGameplayScreenPresenter>();
    auto* view = canvas->GetComponentInChildren<PopupGameplayScreenView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtLevel->GetText(), "Level 3");
    // The button and its rectangle are looked up once and used across the later openings, which
    // relies on the closed view being kept and reused.
    auto* button = view->BtnDecorMode.Get();
    auto* rect = button->GetSceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(button->Enabled());

    testkit::ScriptedTouches touches(runtime);
    touches.TapAt({50, 50});
    // The tap itself takes some of the time, which is why 0.3 seconds here is 0.4 after the touch.
    // The button goes off between 0.4 and 0.6 seconds after it.
    runtime.RunFor(0.3f);
    EXPECT_TRUE(button->Enabled()) << "0.4 s after the touch";
    runtime.RunFor(0.2f);
    EXPECT_FALSE(button->Enabled());
    runtime.RunFor(0.3f);
    // A second tap during the slide must not start it over or add to it: the button still comes to
    // rest at exactly 500.
    touches.TapAt({50, 50});
    runtime.RunFor(1.0f);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalPosition().x, 500.0f);

    // Open again while it slides: back in place, enabled, and watching again.
    auto close = hud->CloseViewAsync();
    ASSERT_TRUE(runtime.RunUntil([&] { return close.IsCompleted(); }));
    EXPECT_EQ(ads->calls.back(), "HideCollapsibleMREC GameplayCollapMrec");
    // This tap falls while the HUD is closed. Half a second later a watched touch would be about
    // to switch the button off, but the reopened HUD shows it enabled.
    touches.TapAt({50, 50});
    runtime.RunFor(0.5f);
    Open<PopupGameplayScreenPresenter>();
    EXPECT_TRUE(button->Enabled()) << "a touch while closed is not watched";
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
    touches.TapAt({50, 50});
    runtime.RunFor(0.3f);
    // Starts the hiding directly while the touch's own delay is still running, so the reopening
    // has both to undo.
    hud->HideDecorMode();
    // Goes to the manager instead of Open so that a single frame passes, and the reset is seen
    // before later frames could hide it.
    auto reopen = manager->OpenScreen<PopupGameplayScreenPresenter>();
    runtime.StepFrames(1);
    EXPECT_TRUE(button->Enabled());
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
}

class CoverTests : public PopupTests {
protected:
    // Must run before the test uses presenter. The order inside matters: cover is set first,
    // because resolving the presenter fixes the view it will use.
    void MakeCover() {
        // The cover as the main scene carries it.
        auto scene = project->Resolve<foundation::IGameAssets>()->ForceLoadAsset<engine::content::Prototype>(
            "Scenes/MainScene");
        // A failed ASSERT leaves this function but not the test that called it.
        ASSERT_NE(scene, nullptr);
        engine::Transform* placed = scene->Root()->GetTransform()->Find("RootUICanvas/Overlay/TransitionPopupView");
        ASSERT_NE(placed, nullptr);
        // Copies the cover's part of the main scene alone and puts it under the test canvas; the
        // rest of that scene is not created.
        auto* object = engine::content::Instantiate(*placed->GetSceneObject(), canvas->GetTransform());
        cover = object->GetComponent<TransitionPopupView>();
        runtime.StepFrames(1);
        presenter = project->Resolve<TransitionPopupPresenter>();
    }
    // Waits in frames and then reads the result, so an exception stored in the task surfaces here
    // instead of being lost.
    void Finish(engine::Task<void>& task) {
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    // True at full opacity alone; a cover that is still fading does not count as shown.
    bool Shown() { return cover->ViewRoot()->alpha == 1.0f; }
    std::shared_ptr<TransitionPopupPresenter> presenter;
};

TEST_F(CoverTests, TheCoverOpensWhileTimeStandsStillAndASecondShowWaitsForNothing) {
    MakeCover();
    // With the scale at zero, scaled time does not advance, so a fade that depended on it would
    // never finish.
    engine::Time::SetTimeScale(0.0f);
    int afterOpen = 0;
    auto show = presenter->Show([&] { ++afterOpen; }, false);
    // The presenter counts as opened from the moment Show is called, before the fade is done. That
    // is why the second Show returns at once, and why its callback is not run and the count stays
    // at 1.
    EXPECT_TRUE(presenter->IsOpened());
    auto again = presenter->Show([&] { ++afterOpen; }, false);
    EXPECT_TRUE(again.IsCompleted()) << "already opening";
    Finish(show);
    EXPECT_EQ(afterOpen, 1);
    EXPECT_TRUE(Shown());

    auto hide = presenter->Hide();
    Finish(hide);
    EXPECT_FALSE(presenter->IsOpened());
    EXPECT_FALSE(Shown());
    auto autoHide = presenter->Show(true);
    Finish(autoHide);
    EXPECT_FALSE(presenter->IsOpened()) << "shown, then hidden again";
    // The scale is set through a static call and is not tied to this test's objects, so it is put
    // back by hand.
    engine::Time::SetTimeScale(1.0f);
}

class NoInternetTests : public PopupTests {
protected:
    // Opens the HUD first because the watcher does nothing without an active screen. The watcher
    // is a local and is gone on return, while the popup it opened stays with the manager. The
    // result can be null, so callers check it before going on.
    std::shared_ptr<PopupNoInternetScreenPresenter> Offline() {
        Open<PopupGameplayScreenPresenter>();
        connection->online = false;
        NoInternetService watcher(connection, manager);
        watcher.Tick();
        EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "NoInternet!"));
        runtime.StepFrames(3);
        auto popup = std::dynamic_pointer_cast<PopupNoInternetScreenPresenter>(manager->CurrentActiveScreen().Value());
        EXPECT_NE(popup, nullptr);
        view = canvas->GetComponentInChildren<PopupNoInternetScreenView>(true);
        return popup;
    }
    // Needs view, which Offline sets.
    bool Connecting() { return view->loadingObject->ActiveSelf(); }
    PopupNoInternetScreenView* view = nullptr;
};

TEST_F(NoInternetTests, TheWatcherOpensThePopupOverAnyActiveScreenOnlyWhileOffline) {
    NoInternetService watcher(connection, manager);
    connection->online = false;
    // Offline but with no screen open, then online with one open: each tick lacks one of the two
    // conditions, so no popup appears.
    watcher.Tick();
    EXPECT_FALSE(runtime.Log().Contains("NoInternet!")) << "no active screen yet";
    connection->online = true;
    Open<PopupGameplayScreenPresenter>();
    watcher.Tick();
    runtime.StepFrames(2);
    EXPECT_NE(std::dynamic_pointer_cast<PopupGameplayScreenPresenter>(manager->CurrentActiveScreen().Value()), nullptr);
    auto popup = Offline();
    ASSERT_NE(popup, nullptr);
    // Over itself too: the one popup stays.
    watcher.Tick();
    runtime.StepFrames(2);
    // Compares the presenter itself, not just its type, so closing the popup and opening another
    // would fail here.
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), popup);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
}

TEST_F(NoInternetTests, AReconnectThatFindsNoLinkGivesUpAfterItsTimeout) {
    auto popup = Offline();
    ASSERT_NE(popup, nullptr);
    view->btnReconnect->Press();
    EXPECT_TRUE(Connecting());
    // The attempt is still running at 4.9 seconds and over at 5.2, so the timeout lies between
    // them.
    runtime.RunFor(4.9f);
    EXPECT_TRUE(Connecting());
    runtime.RunFor(0.3f);
    EXPECT_FALSE(Connecting());
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened) << "the player may tap again";
}

TEST_F(NoInternetTests, ALinkBackBetweenProbesEndsTheAttemptAfterTheNextProbe) {
    auto popup = Offline();
    ASSERT_NE(popup, nullptr);
    view->btnReconnect->Press();
    runtime.RunFor(1.5f);
    // Probed at 0.9 s and found nothing; the next probe is at 1.9 s.
    connection->online = true;
    // This brings the attempt to 1.8 seconds. The link is back, but nothing notices before the
    // probe at 1.9.
    runtime.RunFor(0.3f);
    EXPECT_TRUE(Connecting());
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    ASSERT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }));
    EXPECT_LT(engine::Time::RealtimeSinceStartup(), 10.0f);
    // The popup reports closed before the attempt has fully wound up, so the indicator is checked
    // a second later.
    runtime.RunFor(1.0f);
    EXPECT_FALSE(Connecting());
}

} // namespace
} // namespace game

namespace game {
namespace {

// Adds nothing of its own; it gives these tests their suite name on top of the cover's helpers.
class DecorEntryTests : public CoverTests {};

TEST_F(DecorEntryTests, TheHudsDecorButtonCoversAndDestroysTheLevelWithTimeStoppedThenHandsOverAndUncovers) {
    MakeCover();
    FillLevelTable(5, {"Levels/PlaceholderLevel"});
    auto load = levels->LoadCurrentLevel();
    Await(load);
    ASSERT_TRUE(levels->CurrentLevelGameobject);
    // Puts an MREC up beforehand, so that the entry has one to hide.
    project->Resolve<AdsHelper>()->ShowMREC("LevelMrec");
    auto hud = Open<PopupGameplayScreenPresenter>();
    ads->calls.clear();

    hud->OnClickBtnDecorMode();
    // Time stops inside the click itself, before any frame runs, so play cannot go on while the
    // cover fades in.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_FALSE(ads->calls.empty());
    EXPECT_EQ(ads->calls.front(), "HideMREC LevelMrec") << "before the cover shows";
    // The first recorded call marks the moment of the handover. By then the cover must be opaque
    // and the level already destroyed.
    ASSERT_TRUE(runtime.RunUntil([&] { return !decorMode->calls.empty(); }));
    EXPECT_TRUE(Shown()) << "the switch happens behind the cover";
    EXPECT_FALSE(levels->CurrentLevelGameobject);
    EXPECT_EQ(decorMode->calls, (std::vector<std::string>{"enter"}));
    ASSERT_TRUE(runtime.RunUntil([&] { return engine::Time::TimeScale() == 1.0f; }));
    EXPECT_EQ(hud->GetScreenStatus(), screens::ScreenStatus::Closed);
    EXPECT_FALSE(presenter->IsOpened());
    EXPECT_EQ(ads->calls.back(), "ShowCollapsibleMREC DecorCollapMrec");

    // Back from decor mode: the collapsible MRECs go and pre-play builds the level again.
    ads->calls.clear();
    decorMode->exitDecorState();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideCollapsibleMREC DecorCollapMrec"}));
    EXPECT_TRUE(AskedForPrePlay());
}

TEST_F(DecorEntryTests, AnEntryThatFailsAfterTheGuardedStepsStillSetsTimeGoingAgain) {
    MakeCover();
    auto hud = Open<PopupGameplayScreenPresenter>();
    // Set after the HUD is open, so the entry runs its earlier steps normally and fails at the
    // handover. No level was loaded here, and the entry still gets that far.
    decorMode->fails = true;
    hud->OnClickBtnDecorMode();
    ASSERT_TRUE(runtime.RunUntil([&] { return !decorMode->calls.empty(); }));
    // Gives the exception two frames to travel out of the entry, set the time scale back and reach
    // the log.
    runtime.StepFrames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(runtime.Log().Contains("no decor mode")) << "the failure reaches the log";
    EXPECT_EQ(hud->GetScreenStatus(), screens::ScreenStatus::Opened) << "the rest of the entry does not run";
}

TEST_F(DecorEntryTests, PrePlayClosesTheDecorScreenOnceTheCoverIsOpen) {
    MakeCover();
    FillLevelTable(5, {"Levels/PlaceholderLevel"});
    PrePlayGameState prePlay(levels, manager, presenter);
    // The state is built by hand here, not by a state machine, so it must be given one before
    // Enter.
    prePlay.StateMachine = states.get();
    prePlay.Enter();
    EXPECT_TRUE(decorMode->calls.empty()) << "the cover is still opening";
    ASSERT_TRUE(runtime.RunUntil([&] { return !decorMode->calls.empty(); }));
    EXPECT_EQ(decorMode->calls, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(Shown());
    // The state object is a local, so the test waits until pre-play has asked for its next state
    // before letting it go out of scope.
    ASSERT_TRUE(runtime.RunUntil([&] { return !states->requested.empty(); }));
}

} // namespace
} // namespace game
