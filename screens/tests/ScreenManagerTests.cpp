/*
 * Drives the real screen manager through opening, hiding, closing and losing screens, and checks
 * status, stack, parent transform and signal order after each. Most tests open presenters with the
 * fixture's helpers, clear the journal, do one thing and compare what was journalled. Tasks move
 * on only as the runtime is stepped, so a test can also look at the middle of an intro or outro.
 * Two further fixtures cover a template that is missing at first and views that already stand in
 * the scene.
 */
#include "engine/input/KeyCode.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Object.h"
#include "foundation/di/DIExtensions.h"
#include "screens/manager/ExtensionMethod.h"
#include "screens/manager/SceneDirector.h"
#include "screens/signals/FinishLoadingNewSceneSignal.h"
#include "screens/signals/PopupBlurBgShowedSignal.h"
#include "screens/signals/ScreenHideSignal.h"
#include "screens/signals/ScreenSelfDestroyedSignal.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "screens/tests/ScreenManagerTestSupport.h"
#include "screens/widgets/AutoCooldownTimer.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace screens::managertest {
namespace {

using Journal = std::vector<std::string>;

// Loads a plain scene up front. The manual-init tests use the base fixture directly because they
// have to pass their own configure step to LoadScene().
class ScreenManagerTest : public ScreenManagerFixture {
protected:
    ScreenManagerTest() { LoadScene(); }
};

TEST_F(ScreenManagerTest, OpensAScreenByTypeUnderTheShowRootAndMakesItActive) {
    auto home = Open<HomePresenter>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(ParentOf(*home), canvas->RootUIShowTransform());
    EXPECT_EQ(Active(), home);
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<IScreenPresenter>>{home}));
    EXPECT_EQ(home->binds, 1);
    EXPECT_EQ(journal, Journal{"show HomePresenter"});
    // Logged only when the opening has finished, so it is absent while the intro is still playing.
    EXPECT_TRUE(runtime.Log().Contains("open screen view HomeScreen"));
}

TEST_F(ScreenManagerTest, DisposeLetsGoOfEveryPresenterItMade) {
    // Weak on purpose: the shared pointer Open() returns dies with the statement, so the test
    // itself keeps no presenter alive and expired() tells whether the manager let go.
    std::weak_ptr<HomePresenter> home = Open<HomePresenter>();
    std::weak_ptr<RewardPopupPresenter> popup = Open<RewardPopupPresenter>();
    ASSERT_FALSE(home.expired());
    manager->Dispose();
    EXPECT_TRUE(home.expired());
    EXPECT_TRUE(popup.expired());
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), nullptr);
}

TEST_F(ScreenManagerTest, OpensWithAModelWhichIsBoundOnEveryOpen) {
    auto home = Open<HomePresenter>();
    auto first = manager->OpenScreen<ShopPresenter, ShopModel>(std::make_shared<ShopModel>(ShopModel{"Gems"}));
    auto shop = Finish(first);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->titles, std::vector<std::string>{"Gems"});
    EXPECT_EQ(ParentOf(*shop), canvas->RootUIShowTransform());
    EXPECT_EQ(Active(), shop);
    // A full screen hides the one below.
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Hide);

    // Open already: the new model is bound, no second show.
    auto again = manager->OpenScreen<ShopPresenter, ShopModel>(std::make_shared<ShopModel>(ShopModel{"Coins"}));
    // The task of a repeated open gives the same presenter back, not a new one.
    EXPECT_EQ(Finish(again), shop);
    EXPECT_EQ(shop->titles, (std::vector<std::string>{"Gems", "Coins"}));
    EXPECT_EQ(journal, (Journal{"show HomePresenter", "show ShopPresenter"}));
}

TEST_F(ScreenManagerTest, TwoCallersAwaitingOneCreationGetOnePresenterOneViewAndOneShow) {
    auto first = manager->OpenScreen<HomePresenter>();
    // Called before any frame has run, so it arrives while the first creation is still under way
    // and has to join it.
    auto second = manager->OpenScreen<HomePresenter>();
    EXPECT_FALSE(first.IsCompleted());
    auto a = Finish(first);
    auto b = Finish(second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ViewsNamed("HomeScreen"), 1);
    EXPECT_EQ(journal, Journal{"show HomePresenter"});
    // The second open found it open: it bound the data again and nothing else.
    EXPECT_EQ(a->binds, 2);
    // Loaded now: a later request is answered at once.
    auto later = manager->GetScreen<HomePresenter>();
    // No frame is stepped between the request and this check, so the answer can't have come from a
    // new load.
    EXPECT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.GetResult(), a);
}

TEST_F(ScreenManagerTest, ClosingAPopupMakesTheScreenBelowActiveWithoutReopeningIt) {
    auto home = Open<HomePresenter>();
    auto popup = Open<RewardPopupPresenter>();
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(ParentOf(*popup), canvas->RootUIShowTransform());
    // Drops the entries of the two opens, leaving only what the close fires.
    journal.clear();
    CloseTop();
    EXPECT_EQ(Active(), home);
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<IScreenPresenter>>{home}));
    // Still 1: a screen under a popup stays Opened, so it becomes active again without its data
    // being bound a second time.
    EXPECT_EQ(home->binds, 1);
    EXPECT_EQ(journal, (Journal{"popup hidden RewardPopupPresenter", "close RewardPopupPresenter"}));
    // The closed view is kept and parked under the closed root, not destroyed.
    EXPECT_EQ(ParentOf(*popup), canvas->RootUIClosedTransform());
}

TEST_F(ScreenManagerTest, ClosingAScreenReopensTheHiddenOneBelowWithItsIntro) {
    auto home = Open<HomePresenter>();
    auto shop = Open<ShopPresenter>();
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Hide);
    journal.clear();
    CloseTop();
    // The manager hears the close first and re-opens Home inside it.
    EXPECT_EQ(journal, (Journal{"show HomePresenter", "close ShopPresenter"}));
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Active(), home);
    // CloseTop() waits for Shop's close only, so Home's intro has just started here and input is
    // locked while it plays.
    EXPECT_TRUE(IntroOf(*home)->IsPlaying());
    EXPECT_TRUE(events->IsInputLocked());
    // Long enough for the fixture's intro to end, which also has to release the input lock.
    runtime.RunFor(0.3f);
    EXPECT_FALSE(IntroOf(*home)->IsPlaying());
    EXPECT_FALSE(events->IsInputLocked());
}

TEST_F(ScreenManagerTest, AScreenOverAPopupHidesOnlyThePopupAndClosingItReopensThePopup) {
    auto home = Open<HomePresenter>();
    auto popup = Open<RewardPopupPresenter>();
    journal.clear();
    auto shop = Open<ShopPresenter>();
    // The popup is hidden inside the manager's show handler, before later listeners hear the show.
    EXPECT_EQ(journal, (Journal{"popup hidden RewardPopupPresenter", "show ShopPresenter"}));
    EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Hide);
    // Only the top of the stack gives way to a new screen. Home lay below the popup and keeps its
    // status, although a full screen now covers both.
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);

    journal.clear();
    CloseTop();
    // A few frames beyond the close, so that a late or doubled signal would still get into the
    // journal compared below.
    runtime.StepFrames(2);
    // The popup is shown again while the manager handles the close, so both of its entries come
    // before "close ShopPresenter".
    EXPECT_EQ(journal, (Journal{"show RewardPopupPresenter", "popup showed RewardPopupPresenter", "close ShopPresenter"}));
    EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Active(), popup);
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(home->binds, 1);
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<IScreenPresenter>>{home, popup}));
}

TEST_F(ScreenManagerTest, AnOverlayPopupLivesUnderTheOverlayRootUntilItCloses) {
    auto home = Open<HomePresenter>();
    auto toast = Open<ToastPopupPresenter>();
    EXPECT_TRUE(ScreenManager::CheckPopupIsOverlay(*toast));
    // This also opens a second popup over the toast, and the toast must remain under the overlay
    // root all the same.
    EXPECT_FALSE(ScreenManager::CheckPopupIsOverlay(*Open<RewardPopupPresenter>()));
    EXPECT_FALSE(ScreenManager::CheckScreenIsPopup(*home));
    EXPECT_EQ(ParentOf(*toast), canvas->RootUIOverlayTransform());
    // Closed through its own presenter, because the reward popup is now on top and CloseTop()
    // would take that one.
    auto close = toast->CloseViewAsync();
    Finish(close);
    EXPECT_EQ(ParentOf(*toast), canvas->RootUIClosedTransform());
}

TEST_F(ScreenManagerTest, ClosingTheLastOverlaysStopsAtTheFirstOtherScreenAndNeverLooksAtTheBottom) {
    // A lone overlay popup is the bottom: nothing is closed.
    auto toast = Open<ToastPopupPresenter>();
    auto alone = manager->CloseAllLastOverlayScreenAsync();
    Finish(alone);
    EXPECT_EQ(toast->GetScreenStatus(), ScreenStatus::Opened);
    // Empties the stack, so that Home becomes the bottom in the second half.
    CloseTop();

    auto home = Open<HomePresenter>();
    auto first = Open<ToastPopupPresenter>();
    auto second = Open<SecondToastPopupPresenter>();
    // With the stack at {home, first, second} the closing takes second, then first, and ends with
    // Home left alone.
    auto closeAll = manager->CloseAllLastOverlayScreenAsync();
    Finish(closeAll);
    EXPECT_EQ(first->GetScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(second->GetScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<IScreenPresenter>>{home}));
    EXPECT_EQ(Active(), home);
    // The top is a full screen: nothing to do.
    auto none = manager->CloseAllLastOverlayScreenAsync();
    // Complete at once, without a frame: there was no overlay on top to wait for.
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
}

TEST_F(ScreenManagerTest, TheShowComesBeforeTheIntroAndTheCloseAfterTheOutro) {
    auto open = manager->OpenScreen<HomePresenter>();
    // Waits for the first signal and not for the task, which stops the test while the intro is
    // still running.
    ASSERT_TRUE(runtime.RunUntil([&] { return !journal.empty(); }));
    EXPECT_EQ(journal, Journal{"show HomePresenter"});
    EXPECT_FALSE(open.IsCompleted());
    EXPECT_FALSE(runtime.Log().Contains("open screen view HomeScreen"));
    auto home = Finish(open);
    EXPECT_TRUE(runtime.Log().Contains("open screen view HomeScreen"));

    journal.clear();
    auto close = manager->CloseCurrentScreen();
    // The status changes as soon as the close is requested, ahead of the outro; the signal and the
    // removal from the stack come later.
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Closed);
    // Short enough to stay inside the outro, so the journal must still be empty.
    runtime.RunFor(0.05f);
    EXPECT_TRUE(journal.empty());
    Finish(close);
    EXPECT_EQ(journal, Journal{"close HomePresenter"});
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(ScreenManagerTest, AHiddenScreenOpenedAgainComesToTheTopAndHidesTheOneOverIt) {
    auto home = Open<HomePresenter>();
    auto shop = Open<ShopPresenter>();
    journal.clear();
    EXPECT_EQ(Open<HomePresenter>(), home);
    EXPECT_EQ(journal, Journal{"show HomePresenter"});
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(shop->GetScreenStatus(), ScreenStatus::Hide);
    // Home moves from the bottom to the top and is not entered twice: {home, shop} becomes {shop,
    // home}.
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<IScreenPresenter>>{shop, home}));
    EXPECT_EQ(Active(), home);
    // Hiding works through the canvas group's alpha, 1 for the shown screen and 0 for the hidden
    // one, so a status that is right over a wrong view would be caught.
    EXPECT_EQ(home->GetView()->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(shop->GetView()->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.0f);
}

TEST_F(ScreenManagerTest, AScreenThatIsClosingItselfIsNotReopenedWhenThePopupOverItCloses) {
    auto home = Open<HomePresenter>();
    auto popup = Open<RewardPopupPresenter>();
    auto closePopup = popup->CloseViewAsync();
    // Gives the popup's outro a head start of one frame, so the two closes overlap and do not
    // begin together.
    runtime.Step();
    // Home's outro runs while the popup's ends.
    auto closeHome = home->CloseViewAsync();
    Finish(closePopup);
    Finish(closeHome);
    // Leaves room for a mistaken reopening of Home to show up before the checks.
    runtime.StepFrames(2);
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Closed);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(ParentOf(*home), canvas->RootUIClosedTransform());
    // A reopening would have left "show HomePresenter" in the journal after the popup's close.
    EXPECT_EQ(journal.back(), "close HomePresenter");
}

TEST_F(ScreenManagerTest, ALateDestroyedSignalOfAnOldPresenterKeepsTheNewOne) {
    auto home = Open<HomePresenter>();
    // An older presenter of the same type, from a scene gone before.
    auto stale = foundation::DIExtensions::GetCurrentContainer()->Instantiate<HomePresenter>();
    ScreenSelfDestroyedSignal late;
    late.ScreenPresenter = stale;
    // The manager must compare the presenter itself: going by type alone, this signal would make
    // it forget the Home that is open.
    bus->Fire(late);
    EXPECT_EQ(Get<HomePresenter>(), home);
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<IScreenPresenter>>{home}));

    // Its own view destroyed: forgotten, and the next open makes a new presenter and view.
    engine::Object::Destroy(home->GetView()->GetSceneObject());
    // The destruction takes effect with the frame, and the manager then drops the presenter from
    // the stack.
    runtime.Step();
    EXPECT_TRUE(Stack().empty());
    // It was the active screen: the next show has nothing of it to hide.
    auto fresh = Open<HomePresenter>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, home);
    EXPECT_EQ(Active(), fresh);
    // One view only: the destroyed one is gone and the new presenter brought its own.
    EXPECT_EQ(ViewsNamed("HomeScreen"), 1);
}

TEST_F(ScreenManagerTest, APopupOpenedInTheFrameItsPresenterDestroyedItsViewGetsANewPresenterAndView) {
    auto popup = Open<RewardPopupPresenter>();
    popup->DestroyView();
    // Asked for before the next step, in the same frame as DestroyView(). The manager must not
    // hand back the presenter whose view is going away.
    auto again = manager->OpenScreen<RewardPopupPresenter>();
    runtime.Step();
    auto fresh = Finish(again);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, popup);
    EXPECT_EQ(fresh->GetScreenStatus(), ScreenStatus::Opened);
    // Makes sure the new presenter holds a view that is really shown, not the remains of the old
    // one.
    EXPECT_TRUE(fresh->GetView()->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(ViewsNamed("RewardPopup"), 1);
    EXPECT_EQ(Get<RewardPopupPresenter>(), fresh);
}

TEST_F(ScreenManagerTest, StartingANewSceneDisposesOnlyOpenedScreensAndForgetsThemAll) {
    auto home = Open<HomePresenter>();
    auto shop = Open<ShopPresenter>();
    auto popup = Open<RewardPopupPresenter>();
    ASSERT_EQ(home->GetScreenStatus(), ScreenStatus::Hide);
    // Baselines, so that the checks below measure only what the signal adds and not any earlier
    // disposal.
    const int homeDisposes = home->disposes;
    const int shopDisposes = shop->disposes;
    const int popupDisposes = popup->disposes;

    bus->Fire(StartLoadingNewSceneSignal{});
    // Home is hidden under Shop and so is not disposed, while Shop, still Opened under the popup,
    // is. All three are forgotten either way.
    EXPECT_EQ(home->disposes, homeDisposes);
    EXPECT_EQ(shop->disposes, shopDisposes + 1);
    EXPECT_EQ(popup->disposes, popupDisposes + 1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Active(), nullptr);

    auto next = Open<HomePresenter>();
    EXPECT_NE(next, home);
    // Only the signal was fired and no scene was really replaced, so the old Home view still
    // exists beside the new one.
    EXPECT_EQ(ViewsNamed("HomeScreen"), 2);
}

TEST_F(ScreenManagerTest, TheBackKeyDoesNothing) {
    auto home = Open<HomePresenter>();
    auto shop = Open<ShopPresenter>();
    bool seen = false;
    // Watches the input during the update phase. Without it the test would also pass if the key
    // press never reached a frame.
    auto probe = runtime.GetRuntime().AddPhaseHandler(engine::FramePhase::Update, [&] {
        // The key counts as down only in the frame it is pressed, so the result is latched across
        // the later frames.
        seen = seen || engine::Input::GetKeyDown(engine::KeyCode::Escape);
    });
    runtime.GetRuntime().GetInput().QueueKey(engine::KeyCode::Escape, true);
    runtime.Step();
    runtime.GetRuntime().GetInput().QueueKey(engine::KeyCode::Escape, false);
    // Time for a close to run, had the key started one.
    runtime.RunFor(0.3f);
    ASSERT_TRUE(seen);
    EXPECT_EQ(shop->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Stack().size(), 2u);
    EXPECT_FALSE(runtime.Log().Contains("Close last screen"));
    EXPECT_FALSE(runtime.Log().Contains("Show popup confirm quit app"));
}

TEST_F(ScreenManagerTest, TheInstallerBindsTheManagerUnderItsInterfacesAndDeclaresTheSignals) {
    // Generic because the three lists below hold different interface types. Each entry is cast to
    // the concrete manager and compared by pointer, so a second instance would not pass.
    const auto isManager = [this](const auto& all) {
        return std::any_of(all.begin(), all.end(), [this](const auto& entry) {
            return std::dynamic_pointer_cast<ScreenManager>(entry) == manager;
        });
    };
    EXPECT_TRUE(isManager(project->ResolveAll<foundation::ITickable>()));
    EXPECT_TRUE(isManager(project->ResolveAll<foundation::IInitializable>()));
    EXPECT_TRUE(isManager(project->ResolveAll<engine::di::IDisposable>()));
    std::shared_ptr<ScreenManager> asItself;
    // The concrete type is not bound, which is why the fixture casts the interface it resolves.
    EXPECT_FALSE(project->TryResolve(asItself));
    // Resolving twice tells the lifetimes apart: one shared SceneDirector, but a new timer for
    // each request.
    EXPECT_EQ(project->Resolve<SceneDirector>(), project->Resolve<SceneDirector>());
    EXPECT_NE(project->Resolve<AutoCooldownTimer>(), project->Resolve<AutoCooldownTimer>());
    // The journal does not listen to these three signals, so firing them is what shows that the
    // bus accepts them.
    EXPECT_NO_THROW(bus->Fire(ScreenHideSignal{}));
    EXPECT_NO_THROW(bus->Fire(FinishLoadingNewSceneSignal{}));
    EXPECT_NO_THROW(bus->Fire(PopupBlurBgShowedSignal{}));
}

// The fixtures copied into a folder of the test's own; a base before the fixture that reads them,
// so the folder is made first and removed last.
struct FixturesCopy {
    // The folder member is already made when this body runs. The copy lets a test add files
    // without touching the source tree.
    FixturesCopy() { std::filesystem::copy(Fixtures(), Root(), std::filesystem::copy_options::recursive); }
    std::filesystem::path Root() const { return folder / "content"; }
    testkit::TempDirectory folder;
};

// A missing template faults the creation for every waiter; the request after it tries again.
class ScreenManagerRetryTest : protected FixturesCopy, public ScreenManagerFixture {
protected:
    // Root() may be called here because the FixturesCopy base is complete before
    // ScreenManagerFixture is constructed.
    ScreenManagerRetryTest() : ScreenManagerFixture(Root()) { LoadScene(); }
};

TEST_F(ScreenManagerRetryTest, AMissingTemplateFaultsEveryWaiterAndTheNextOpenRetries) {
    // An open and a plain request wait on the same creation, so both kinds of caller must see it
    // fail.
    auto first = manager->OpenScreen<MissingPresenter>();
    auto second = manager->GetScreen<MissingPresenter>();
    // Polled by hand and not through Finish(), which would take the result of a faulted task.
    ASSERT_TRUE(runtime.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_TRUE(Stack().empty());

    // Any valid template will do, so Home's is copied to the missing path. The next open succeeds
    // only if the failed creation was not kept.
    std::filesystem::copy_file(Root() / "Views/HomeScreen.json", Root() / "Views/Missing.json");
    auto retried = Open<MissingPresenter>();
    ASSERT_NE(retried, nullptr);
    EXPECT_EQ(retried->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Active(), retried);
}

// Views placed in the scene by hand, bound when the scene's container is built.
class ScreenManagerManualInitTest : public ScreenManagerFixture {};

TEST_F(ScreenManagerManualInitTest, APresenterIsBoundToTheViewAtItsPathBelowTheShowRoot) {
    LoadScene([](engine::di::ContainerBuilder& builder) {
        ExtensionMethod::InitScreenManually<HandPlacedPresenter>(builder, true);
    });
    auto get = manager->GetScreen<HandPlacedPresenter>();
    // Complete without stepping a frame: building the scene scope has already bound the presenter.
    ASSERT_TRUE(get.IsCompleted());
    auto placed = get.GetResult();
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->GetView(), nullptr);
    // The very object that stands in the canvas, not an instance made from a template; the count
    // of 1 below confirms it.
    EXPECT_EQ(placed->GetView()->GetTransform(), canvas->RootUIShowTransform()->Find("Placed/HandPlacedScreen"));
    EXPECT_EQ(placed->binds, 1);
    EXPECT_EQ(ViewsNamed("HandPlacedScreen"), 1);

    // A second announcement of the type changes nothing.
    ManualInitScreenSignal again;
    // A different presenter of the same type, announced through the signal as if the scene had
    // placed it again.
    again.ScreenPresenter = foundation::DIExtensions::GetCurrentContainer()->Instantiate<HandPlacedPresenter>();
    again.IncludingBindData = true;
    bus->Fire(again);
    // The first presenter registered for the type wins, and the later one is ignored.
    EXPECT_EQ(Get<HandPlacedPresenter>(), placed);
}

TEST_F(ScreenManagerManualInitTest, WithoutTheViewObjectItSaysSoAndKeepsThePresenterWithoutAView) {
    LoadScene([](engine::di::ContainerBuilder& builder) {
        ExtensionMethod::InitScreenManually<NowherePresenter>(builder, true);
    });
    // The message names the path from the presenter's registration, so the missing object can be
    // found from the log.
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error,
                                       "The Placed/Nowhere object may be not instantiated in the RootUICanvas!!!"));
    auto get = manager->GetScreen<NowherePresenter>();
    ASSERT_TRUE(get.IsCompleted());
    ASSERT_NE(get.GetResult(), nullptr);
    EXPECT_EQ(get.GetResult()->GetView(), nullptr);
    // Binding was asked for with true, but without a view no data is bound.
    EXPECT_EQ(get.GetResult()->binds, 0);
}

} // namespace
} // namespace screens::managertest
