// The in-level HUD and the end screens on the template's scene, with their real templates.
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/TypeKey.h"
#include "screens/presenters/BaseScreenPresenter.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template_screens/endgame/QentroLoseOp2Presenter.h"
#include "template_screens/endgame/QentroLoseScreenPresenter.h"
#include "template_screens/endgame/QentroWinOp2ScreenPresenter.h"
#include "template_screens/endgame/QentroWinScreenPresenter.h"
#include "template_screens/gameplay/QentroGameplayScreenPresenter.h"
#include "template_screens/tests/TemplateScreensFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

using game_template::QentroItemData;
using Status = QentroItemData::Status;

// Runs the in-level HUD, the win and lose screens and their alternative versions, taps their
// buttons and checks item status, ad requests and the active screen. The Recording classes
// override presenter hooks so that a tap leaves a trace in a list or a counter. Each test calls
// StartScene first, then opens a screen and moves time on by frames or seconds, because button
// states and animations advance only with the runtime. The shared facade is both input and record:
// tests fill readyPlaces and read back rewarded and banner.
class RecordingHud : public QentroGameplayScreenPresenter {
public:
    using QentroGameplayScreenPresenter::QentroGameplayScreenPresenter;
    void OnClickReplay() override { clicks.push_back("replay"); }
    void OnClickSkip() override { clicks.push_back("skip"); }
    std::vector<std::string> clicks;
};
class RecordingWinOp2 : public QentroWinOp2ScreenPresenter {
public:
    using QentroWinOp2ScreenPresenter::QentroWinOp2ScreenPresenter;
    // Replaces the presenter's reward hook with a counter, so a test can tell one reward from none
    // or two.
    void AfterWatchAdsX2Reward() override { ++rewards; }
    int rewards = 0;
};
class RecordingLoseOp2 : public QentroLoseOp2Presenter {
public:
    using QentroLoseOp2Presenter::QentroLoseOp2Presenter;
    void AfterWatchAd() override { ++rewards; }
    int rewards = 0;
};

class EndScreenTests : public testing::TemplateScreensFixture {
protected:
    // Registers the recording classes in the constructor, so they are known before a test body
    // starts the scene and opens one. The registered base ties each to the real presenter it
    // extends.
    EndScreenTests() {
        auto module = engine::TypeRegistry::Global().Module("template_screens_tests");
        module.Class<RecordingHud>("RecordingHud", "Test.RecordingHud").Base<QentroGameplayScreenPresenter>();
        module.Class<RecordingWinOp2>("RecordingWinOp2", "Test.RecordingWinOp2").Base<QentroWinOp2ScreenPresenter>();
        module.Class<RecordingLoseOp2>("RecordingLoseOp2", "Test.RecordingLoseOp2").Base<QentroLoseOp2Presenter>();
    }

    // Takes whatever id comes first, so the tests depend on no particular item, but the table must
    // have at least one row.
    std::string AnItem() { return Get<game_template::QentroItemBlueprint>()->begin()->first; }
    Status StatusOf(const std::string& id) {
        return Get<game_template::QentroInventoryDataController>()->GetItemData(id, Status::Locked)->CurrentStatus;
    }
    // Hands back the running task instead of waiting, so a test can watch the screen while it is
    // still opening. Set item before the call, as the model is built from it here. The progress
    // values are fractions: 0.25 is shown as "25%".
    engine::Task<std::shared_ptr<QentroWinScreenPresenter>> OpenWin(float last, float next, int stars = 3) {
        return manager->OpenScreen<QentroWinScreenPresenter, QentroWinScreenModel>(
            std::make_shared<QentroWinScreenModel>(item, last, next, stars));
    }
    // For screens that need no model. Two frames pass after opening, before the test touches the
    // view.
    template <class T>
    std::shared_ptr<T> Opened() {
        auto presenter = Open<T>();
        runtime.StepFrames(2);
        return presenter;
    }

    std::string item;
};

TEST_F(EndScreenTests, TheHudShowsTheCurrentLevelAndEachButtonAnswersATap) {
    StartScene();
    Get<game_template::QentroLevelDataController>()->SelectLevel(7);
    auto hud = Opened<RecordingHud>();
    auto* view = hud->GetView();
    EXPECT_EQ(view->LevelText()->GetText(), "Level 7");
    Tap(*view->BtnReplay());
    Tap(*view->BtnSkip());
    EXPECT_EQ(hud->clicks, std::vector<std::string>{"replay"}) << "skip waits for a skip_level ad";
    // The button follows the placement's readiness on a later frame, so the Step must come between
    // this line and the second tap.
    facade->readyPlaces = {"skip_level"};
    runtime.Step();
    Tap(*view->BtnSkip());
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(hud->clicks, (std::vector<std::string>{"replay", "skip"}));
    Tap(*view->BtnHome());
    runtime.StepFrames(3);
    // The HUD leads to the tap-to-play home, while the win and lose screens below lead to the
    // simple one.
    EXPECT_EQ(ActiveScreen(), "QentroHomeTapToPlayScreenPresenter");
}

TEST_F(EndScreenTests, AHudWithoutItsSkipButtonOpensWithoutAnAdWait) {
    StartScene();
    auto* view = InstantiateVariant<QentroGameplayScreen>("QentroGameplayScreen", [](boost::json::object& root) {
        // The field and the object it refers to must go together, or one would be left without the
        // other. The pop_back relies on the skip button being the last child of the root's last
        // child.
        ViewFields(root).erase("btnSkip");
        auto& bar = root["children"].as_array().back().as_object()["children"].as_array();
        bar.pop_back();
    });
    ASSERT_EQ(view->BtnSkip(), nullptr);
    // The presenter is built by hand and given the edited view, so the test runs on that view and
    // not on one made from the unedited template.
    auto hud = MakePresenter<QentroGameplayScreenPresenter>();
    hud->SetView(view);
    runtime.Step();
    auto open = hud->OpenViewAsync();
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    // Throws if opening failed, so the cause shows up here and not as a wrong status below.
    open.GetResult();
    EXPECT_EQ(hud->GetScreenStatus(), screens::ScreenStatus::Opened);
    // With no button to enable, the screen must not ask about ad readiness even once.
    EXPECT_EQ(facade->readinessChecks, 0);
    EXPECT_EQ(view->LevelText()->GetText(), "Level 1");
    hud->CloseView();
    runtime.RunFor(0.5f);
    EXPECT_EQ(hud->GetScreenStatus(), screens::ScreenStatus::Closed);
}

TEST_F(EndScreenTests, TheUnlockProgressRisesAndRecordsTheItemsStatus) {
    StartScene();
    item = AnItem();
    // 0.25 -> 0.5: the text counts up in half a second and the item is in progress at once.
    EXPECT_EQ(StatusOf(item), Status::Locked);
    auto open = OpenWin(0.25f, 0.5f);
    QentroWinScreenView* view = nullptr;
    // The binding starts once the view is made: the text shows the old progress, the status changes at once.
    ASSERT_TRUE(runtime.RunUntil([&] {
        // The task from OpenWin ends only after the stars, too late to see the first text, so the
        // presenter is fetched separately. The fine 0.001 step catches the text while it still
        // reads "25%".
        auto win = manager->GetScreen<QentroWinScreenPresenter>();
        view = win.IsCompleted() ? win.GetResult()->GetView() : nullptr;
        return view != nullptr && view->TxtItemUnlockProgress()->GetText() == "25%";
    }, 1000, 0.001f));
    EXPECT_EQ(StatusOf(item), Status::InProgress);
    runtime.RunFor(0.25f);
    // stoi stops at the percent sign, so "37%" gives 37. Only a range is checked, which leaves the
    // easing of the count free.
    const int midway = std::stoi(view->TxtItemUnlockProgress()->GetText());
    EXPECT_GT(midway, 25);
    EXPECT_LT(midway, 50);
    runtime.RunFor(0.75f);
    EXPECT_EQ(view->TxtItemUnlockProgress()->GetText(), "50%");
    EXPECT_FLOAT_EQ(view->SliderItemUnlockProgress()->Value(), 0.5f);
    // The picture loads through the asset service (at once when it is held already); its fill runs
    // half a second from then.
    auto* picture = view->ImgItemUnlockProgress();
    ASSERT_TRUE(runtime.RunUntil([&] { return picture->GetSprite() != nullptr; }));
    runtime.RunFor(0.6f);
    EXPECT_FLOAT_EQ(picture->FillAmount(), 0.5f);
    EXPECT_EQ(StatusOf(item), Status::InProgress);

    // -> 1: owned once the animations end.
    auto win = manager->GetScreen<QentroWinScreenPresenter>().GetResult();
    // The same screen is opened again with another model, so the first showing gets half a second
    // to finish closing.
    win->CloseView();
    runtime.RunFor(0.5f);
    auto again = OpenWin(0.5f, 1.0f);
    // After 0.3 s the half-second animation is still running, so the item must not be owned yet,
    // even though the target is 1.
    runtime.RunFor(0.3f);
    EXPECT_EQ(StatusOf(item), Status::InProgress);
    runtime.RunFor(0.7f);
    EXPECT_EQ(StatusOf(item), Status::Owned);

    // Owned stays owned, whatever the progress says.
    win->CloseView();
    runtime.RunFor(0.5f);
    // The same values that moved a Locked item to InProgress at the top of the test.
    auto third = OpenWin(0.25f, 0.5f);
    runtime.RunFor(1.5f);
    EXPECT_EQ(StatusOf(item), Status::Owned);
}

TEST_F(EndScreenTests, WithEveryDisplayOffTheItemIsOwnedAtOnceAndTheScreenDoesNotWaitForStars) {
    StartScene();
    item = AnItem();
    auto* view = InstantiateVariant<QentroWinScreenView>("QentroWinScreenView", [](boost::json::object& root) {
        auto& fields = ViewFields(root);
        for (const char* flag : {"useItemUnlockProgressText", "useItemUnlockProgressImage", "useItemUnlockProgressSlider",
                                 "useLightGlow", "useStarRate"}) {
            fields[flag] = false;
        }
    });
    auto win = MakePresenter<QentroWinScreenPresenter>();
    win->SetView(view);
    runtime.Step();
    const int before = runtime.GetRuntime().FrameCount();
    auto open = win->OpenView(std::make_shared<QentroWinScreenModel>(item, 0.5f, 1.0f, 3));
    // No frame runs between OpenView and this check: with nothing to animate, the status must
    // change inside the call itself.
    EXPECT_EQ(StatusOf(item), Status::Owned);
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    EXPECT_LT(runtime.GetRuntime().FrameCount() - before, 5) << "no star delays";
}

TEST_F(EndScreenTests, TheWinScreenOpensOnlyAfterTheStarsAreLit) {
    StartScene();
    item = AnItem();
    auto open = OpenWin(0.0f, 0.25f, 2);
    // Three waits of 0.3 s make 0.9 s, so the task is still open at 0.8 s and done at 1.1 s. The
    // unlit third position is waited for as well, although only two stars were earned.
    runtime.RunFor(0.8f);
    EXPECT_FALSE(open.IsCompleted()) << "three positions, 0.3 s apart";
    runtime.RunFor(0.3f);
    ASSERT_TRUE(open.IsCompleted());
    auto* stars = open.GetResult()->GetView()->StarRateView()->GetTransform();
    // Each position has a StarOn and a StarOff object, and exactly one of the pair may be active.
    auto active = [&](const char* name) { return stars->Find(name)->GetSceneObject()->ActiveSelf(); };
    EXPECT_TRUE(active("StarOn0"));
    EXPECT_TRUE(active("StarOn1"));
    EXPECT_FALSE(active("StarOn2"));
    EXPECT_FALSE(active("StarOff0"));
    EXPECT_FALSE(active("StarOff1"));
    EXPECT_TRUE(active("StarOff2")) << "the third position shows its unlit star";
}

TEST_F(EndScreenTests, TheWinButtonsOpenTheSimpleHomeAndTheAdsButtonShowsItsPlacement) {
    StartScene();
    item = AnItem();
    for (int button = 0; button < 3; ++button) {
        // A tap leaves the win screen, so it is opened afresh for each button and the array is
        // rebuilt from the new view.
        auto open = OpenWin(0.0f, 0.25f);
        ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
        runtime.StepFrames(2);
        auto* view = open.GetResult()->GetView();
        engine::ui::Button* buttons[] = {view->BtnHome(), view->BtnReplay(), view->BtnNext()};
        Tap(*buttons[button]);
        runtime.StepFrames(3);
        EXPECT_EQ(ActiveScreen(), "QentroHomeSimpleScreenPresenter") << button;
    }
    auto open = OpenWin(0.0f, 0.25f);
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    facade->readyPlaces = {"x2_reward"};
    runtime.StepFrames(2);
    Tap(*open.GetResult()->GetView()->BtnAds());
    EXPECT_EQ(facade->rewarded, std::vector<std::string>{"x2_reward"});
}

TEST_F(EndScreenTests, TheLoseScreenWaitsForAReplayAdAndGoesHome) {
    StartScene();
    auto lose = Opened<QentroLoseScreenPresenter>();
    auto* view = lose->GetView();
    // The button returned by GetSkipButton is the one that depends on the "replay" placement.
    EXPECT_FALSE(view->GetSkipButton()->Interactable());
    facade->readyPlaces = {"replay"};
    runtime.Step();
    EXPECT_TRUE(view->GetSkipButton()->Interactable());
    Tap(*view->GetHomeButton());
    runtime.StepFrames(3);
    EXPECT_EQ(ActiveScreen(), "QentroHomeSimpleScreenPresenter");
}

TEST_F(EndScreenTests, TheAlternativeWinHidesTheBannerWhileShownAndPaysThroughItsPlacement) {
    StartScene();
    auto win = Opened<RecordingWinOp2>();
    EXPECT_EQ(facade->banner, std::vector<std::string>{"hide"});
    // No placement was marked ready in this test, yet the tap goes through: unlike the HUD's skip
    // button, this one does not wait for an ad. Its placement is spelled "x2Reward", not
    // "x2_reward" as on the other win screen.
    Tap(*win->GetView()->BtnX2Reward());
    EXPECT_EQ(facade->rewarded, std::vector<std::string>{"x2Reward"});
    EXPECT_EQ(win->rewards, 1);
    Tap(*win->GetView()->BtnNext());
    EXPECT_EQ(ActiveScreen(), "RecordingWinOp2") << "next is a game's";
    win->CloseView();
    runtime.RunFor(0.5f);
    // Closing must add exactly one "show" after the "hide" recorded at opening.
    EXPECT_EQ(facade->banner, (std::vector<std::string>{"hide", "show 320x50"}));
}

TEST_F(EndScreenTests, TheAlternativeLoseContinuesThroughItsPlacement) {
    StartScene();
    auto lose = Opened<RecordingLoseOp2>();
    Tap(*lose->GetView()->BtnContinue());
    EXPECT_EQ(facade->rewarded, std::vector<std::string>{"Lose_Continue"});
    EXPECT_EQ(lose->rewards, 1);
    // Unlike the alternative win, this screen leaves the banner alone.
    EXPECT_TRUE(facade->banner.empty());
}

} // namespace
} // namespace template_screens
