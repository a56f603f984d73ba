#include "engine/audio/AudioVoice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "platform/device/IHaptics.h"
#include "platform/device/LocalHaptics.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "screens/presenters/NotificationPopupModel.h"
#include "screens/presenters/NotificationPopupPresenter.h"
#include "screens/views/NotificationPopupUIView.h"
#include "screens/widgets/AnimationButton.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template/smallservices/IVibrationService.h"
#include "template/smallservices/QentroVibrationService.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game_template {
namespace {

class ButtonExperienceTests : public testkit::TemplateSceneFixture {
protected:
    std::shared_ptr<screens::NotificationPopupPresenter> OpenNotice() {
        auto open = manager->OpenScreen<screens::NotificationPopupPresenter>(std::make_shared<screens::NotificationPopupModel>());
        EXPECT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
        runtime.StepFrames(2);
        return open.GetResult();
    }
    static screens::NotificationPopupUIView* View(const screens::NotificationPopupPresenter& popup) {
        return popup.CurrentTransform()->GetComponent<screens::NotificationPopupUIView>();
    }
    // Presses the popup's close button and lets the close and the click sound run.
    void PressClose(screens::NotificationPopupPresenter& popup) {
        View(popup)->BtnOk()->Press();
        runtime.RunFor(1.0f);
    }
    std::size_t Haptics() {
        return std::dynamic_pointer_cast<platform::LocalHaptics>(Get<platform::IHaptics>())->Played().size();
    }
    int ClicksHeard() const {
        int heard = 0;
        for (const auto& entry : audio.Log()) {
            if (entry.clip == "click_button" && entry.kind == engine::AudioEventKind::Started) ++heard;
        }
        return heard;
    }
    static std::size_t ScaleComponents(const screens::NotificationPopupPresenter& popup) {
        return View(popup)->GetComponentsInChildren<screens::AnimationButton>(true).size();
    }

    engine::AudioSystem audio{runtime.GetRuntime()};
};

TEST_F(ButtonExperienceTests, AScreenShownTwiceGivesEachButtonOneFeedback) {
    Start();
    auto popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    const std::size_t buttons = View(*popup)->GetComponentsInChildren<engine::ui::Button>(true).size();
    ASSERT_GE(buttons, 3u) << "the inactive groups' buttons included";
    EXPECT_EQ(ScaleComponents(*popup), buttons);

    PressClose(*popup);
    EXPECT_EQ(Haptics(), 1u);
    EXPECT_EQ(ClicksHeard(), 1);
    auto again = OpenNotice();
    ASSERT_EQ(again, popup) << "the same presenter, shown again";
    PressClose(*again);
    EXPECT_EQ(Haptics(), 2u) << "one listener, not two";
    EXPECT_EQ(ClicksHeard(), 2);
    EXPECT_EQ(ScaleComponents(*again), buttons);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::LocalHaptics>(Get<platform::IHaptics>())->Played().front(),
              platform::HapticPreset::Selection);
}

TEST_F(ButtonExperienceTests, TheSettingsChooseTheSoundThePresetAndTheScaleAnimation) {
    Start();
    auto settings = Get<GameFeaturesSetting>();
    settings->clickButtonSound.clear();
    settings->vibrationPresetType = VibrationPresetType::HeavyImpact;
    settings->enableScaleAnimationOnCLicked = false;
    auto popup = OpenNotice();
    EXPECT_EQ(ScaleComponents(*popup), 0u);
    PressClose(*popup);
    EXPECT_EQ(ClicksHeard(), 0) << "no sound: vibration only";
    ASSERT_EQ(Haptics(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::LocalHaptics>(Get<platform::IHaptics>())->Played().back(),
              platform::HapticPreset::HeavyImpact);

    // The player's switch off: no haptics, whatever the preset.
    Get<QentroSettingDataController>()->SetVibrationOnOff();
    OpenNotice();
    PressClose(*popup);
    EXPECT_EQ(Haptics(), 1u);
}

TEST_F(ButtonExperienceTests, ANewPresenterAfterASceneChangeGetsItsOwnFeedback) {
    Start();
    auto first = OpenNotice();
    const std::weak_ptr<screens::NotificationPopupPresenter> gone = first;
    PressClose(*first);
    ASSERT_EQ(Haptics(), 1u);
    // The manager forgets its presenters; the first one is freed.
    bus->Fire(screens::StartLoadingNewSceneSignal{});
    first.reset();
    runtime.StepFrames(2);
    ASSERT_TRUE(gone.expired());
    // A presenter made where the freed one was is still a new screen.
    auto second = OpenNotice();
    ASSERT_NE(second, nullptr);
    PressClose(*second);
    EXPECT_EQ(Haptics(), 2u);
}

TEST_F(ButtonExperienceTests, APresetOutsideTheKnownOnesIsRefused) {
    Start();
    auto vibration = Get<IVibrationService>();
    EXPECT_THROW(vibration->PlayPresetType(static_cast<VibrationPresetType>(9)), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(vibration->PlayPresetType(static_cast<VibrationPresetType>(-2)), engine::ArgumentOutOfRangeException);
    vibration->PlayPresetType(VibrationPresetType::None);
    EXPECT_EQ(Haptics(), 0u) << "None plays nothing";
}

} // namespace
} // namespace game_template
