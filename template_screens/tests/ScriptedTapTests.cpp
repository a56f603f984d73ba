// The shipped view templates answer a finger: taps at their buttons' places on a 1080 x 1920
// screen reach the presenters through the event system, as on the device.
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "screens/presenters/NotificationPopupPresenter.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroDailyRewardData.h"
#include "template/data/QentroUserLevelData.h"
#include "template/utilities/PresenterTypes.h"
#include "template_screens/dailyreward/QentroDailyRewardPopupPresenter.h"
#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"
#include "template_screens/home/QentroHomeTapToPlayScreenPresenter.h"
#include "template_screens/home/QentroLevelSelectScreenPresenter.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

// Each test sets up data, opens a screen, finds a button through the presenter's view and taps its
// place on the screen. The outcome is read from the data controllers, the screen status or the
// names of the screens shown since SetUp, so a button that is covered or not wired to its
// presenter makes the test fail.
class ScriptedTapTests : public testkit::TemplateSceneFixture {
protected:
    void SetUp() override {
        // Set before Start so that the canvas is laid out for the size at which the taps are
        // aimed.
        engine::Screen::SetResolution(1080, 1920);
        Start();
        // Without a raycaster on the canvas the event system finds no button under a tap. Start
        // has to come first, since it makes the canvas.
        canvas->GetSceneObject()->AddComponent<engine::ui::GraphicRaycaster>();
        // The callback writes to this fixture, so the subscription is held as a member. It is
        // declared after the list and therefore destroyed before it, and no callback can reach a
        // list that is gone.
        shown = bus->SubscribeScoped<screens::ScreenShowSignal>(
            foundation::SignalBus::Callback<screens::ScreenShowSignal>([this](const screens::ScreenShowSignal& signal) {
                shows.push_back(game_template::PresenterTypes::NameOf(*signal.ScreenPresenter));
            }));
    }
    template <class TView>
    static TView& ViewOf(screens::IScreenPresenter& presenter) {
        // The view component must sit on the very object the presenter's transform belongs to,
        // because children are not searched and the result is dereferenced at once.
        return *presenter.CurrentTransform()->GetSceneObject()->GetComponent<TView>();
    }
    template <class T>
    void Tap(const engine::Ref<T>& component) {
        // Corners 0 and 2 are opposite, so their average is the centre: (100, 200) and (300, 260)
        // give a tap at (200, 230). The world corners are used as screen positions without
        // conversion.
        const auto corners = component.Get()->GetSceneObject()->template GetComponent<engine::RectTransform>()->GetWorldCorners();
        testkit::ScriptedTouches(runtime).TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        runtime.StepFrames(3);
    }
    // Looks through the whole history, so it says that a screen was shown at some time, not that
    // it is on top now.
    bool Shown(const std::string& name) const { return std::find(shows.begin(), shows.end(), name) != shows.end(); }

    std::vector<std::string> shows;
    engine::Subscription shown;
};

TEST_F(ScriptedTapTests, TheHomeScreensButtonsAnswerTaps) {
    auto home = Open<QentroHomeTapToPlayScreenPresenter>();
    runtime.StepFrames(3);
    Tap(ViewOf<QentroHomeTapToPlayScreenView>(*home).ShopButton);
    // Showing the next screen can take more than the three frames Tap steps, so up to 300 are
    // allowed.
    EXPECT_TRUE(runtime.RunUntil([&] { return Shown("QentroNewCollectionScreenPresenter"); }, 300));
    // Clears away the first home screen and the shop, which could otherwise lie over the button
    // tapped next.
    manager->CloseAllScreen();
    runtime.StepFrames(3);

    auto simple = Open<QentroHomeSimpleScreenPresenter>();
    runtime.StepFrames(3);
    Tap(ViewOf<QentroHomeSimpleScreenView>(*simple).SettingButtonView);
    EXPECT_TRUE(runtime.RunUntil([&] { return Shown("QentroSettingPopupPresenter"); }, 300));
}

TEST_F(ScriptedTapTests, TheLevelSelectsCellAndHomeButtonAnswerTaps) {
    // Level 2 is made current and level 1 already passed before the screen opens, so that its
    // cells are built from this state.
    Get<game_template::QentroUserLevelData>()->CurrentLevel = 2;
    auto levels = Get<game_template::QentroLevelDataController>();
    levels->GetLevelData(1)->LevelStatus = game_template::LevelData::Status::Passed;
    auto select = Open<QentroLevelSelectScreenPresenter>();
    runtime.StepFrames(2);
    Tap(ViewOf<QentroLevelSelectScreenView>(*select).LevelGridAdapter.Get()->GetPresenterAtIndex(0)->View()->LevelButton);
    // The tap is on the cell at index 0, yet the level expected to be passed is 2, the current
    // one.
    EXPECT_EQ(levels->GetLevelData(2)->LevelStatus, game_template::LevelData::Status::Passed);
    // Lets whatever the cell's tap started play out before the home button is tapped.
    runtime.RunFor(1.2f);
    Tap(ViewOf<QentroLevelSelectScreenView>(*select).HomeButton);
    EXPECT_TRUE(Shown("QentroHomeSimpleScreenPresenter"));
}

TEST_F(ScriptedTapTests, TheDailyRewardPopupsPackAndCloseButtonAnswerTaps) {
    using S = game_template::RewardStatus;
    // One status per day, seven in all, with only the first day open to claim. It is set before
    // the popup opens so that the packs show it.
    Get<game_template::QentroDailyRewardData>()->RewardStatus = {S::Unlocked, S::Locked, S::Locked, S::Locked,
                                                                 S::Locked, S::Locked, S::Locked};
    auto open = manager->OpenScreen<QentroDailyRewardPopupPresenter>(std::make_shared<QentroDailyRewardPopupModel>());
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    auto popup = open.GetResult();
    runtime.StepFrames(3);
    QentroDailyRewardPopupView& view = ViewOf<QentroDailyRewardPopupView>(*popup);
    Tap(view.dailyRewardPackAdapter.Get()->GetPresenterAtIndex(0)->View()->btnClaim);
    // Days count from 1 and packs from 0, so the pack at index 0 is day 1.
    EXPECT_EQ(Get<game_template::QentroDailyRewardController>()->GetDateRewardStatus(1), S::Claimed);
    Tap(view.btnClose);
    // No further wait is given: the popup has to be closed within the three frames that Tap steps.
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
}

} // namespace
} // namespace template_screens
