// The two settings popups on the real screen manager and their shipped view templates: the
// switches show the stored settings and each tap toggles one.
#include "template_screens/settings/QentroBlendButtonSettingPopupPresenter.h"
#include "template_screens/settings/QentroSettingPopupPresenter.h"

#include "foundation/audio/SoundSetting.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template/analytics/PellixEvents.h"
#include "template/data/QentroUserSettingData.h"
#include "testkit/RecordingAnalytics.h"
#include "template_screens/tests/CollectionSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace template_screens {
namespace {

// A test stores settings, opens a popup and then taps its switches, comparing three things: the
// stored values, what the switches show and the clicks recorded by the analytics. The settings
// objects come from the scene's container, so a change made by a popup is seen here directly.
class SettingsPopupTests : public testing::CollectionSceneFixture {
protected:
    void SetUp() override {
        StartScene([this](engine::di::ContainerBuilder& builder) {
            // Registered while the scene is being built, so that what the popups track ends up in
            // the object Clicks reads.
            builder.RegisterInstance<services::IAnalyticServices>(analytics);
        });
        sound = Get<foundation::SoundSetting>();
        settings = Get<game_template::QentroUserSettingData>();
    }
    // Sound on, music off, vibration on.
    void MixedSettings() {
        // A volume between 0 and 1 shows that anything above 0 counts as on, not just full volume.
        // Call this before opening a popup, since the switches take their first state from these
        // values.
        sound->SoundValue.SetValue(0.6f);
        sound->MusicValue.SetValue(0.0f);
        settings->IsVibrationEnable = true;
    }
    template <class T>
    std::shared_ptr<T> OpenPopup() {
        // The intro gets three frames, and a popup that is not open by then is reported here
        // rather than as a puzzling failure of a later tap.
        auto popup = Open<T>();
        runtime.StepFrames(3);
        EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
        return popup;
    }

    // Gives one text per click in the order recorded, screen name and button name with a space
    // between, so one comparison covers the count, the order and the names.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const auto* click : analytics->Events<game_template::Pellix::ButtonClick>()) {
            clicks.push_back(click->screen_name + " " + click->name);
        }
        return clicks;
    }

    std::shared_ptr<testkit::RecordingAnalytics> analytics = std::make_shared<testkit::RecordingAnalytics>();
    std::shared_ptr<foundation::SoundSetting> sound;
    std::shared_ptr<game_template::QentroUserSettingData> settings;
};

TEST_F(SettingsPopupTests, TheSwitchesShowTheStoredSettingsAndATapRedrawsAllThree) {
    MixedSettings();
    auto popup = OpenPopup<QentroSettingPopupPresenter>();
    auto* view = popup->GetView();
    EXPECT_TRUE(view->SoundButton.Get()->IsOn());
    EXPECT_FALSE(view->MusicButton.Get()->IsOn());
    EXPECT_TRUE(view->VibrationButton.Get()->IsOn());
    // A switch shows its state by turning two sets of objects on and off, so both sides are
    // checked: one must be hidden while the other is visible.
    EXPECT_FALSE(view->MusicButton.Get()->OnObjects().front().Get()->ActiveSelf());
    EXPECT_TRUE(view->MusicButton.Get()->OffObjects().front().Get()->ActiveSelf());

    Tap(view->MusicButton.Get()->Button());
    // Turning a switch on sets full volume, so 0 becomes 1.
    EXPECT_EQ(sound->MusicValue.Value(), 1.0f);
    // The tap on one switch redraws all three, and the two that were not touched must still show
    // their stored state.
    EXPECT_TRUE(view->SoundButton.Get()->IsOn() && view->MusicButton.Get()->IsOn() && view->VibrationButton.Get()->IsOn());
    EXPECT_TRUE(view->MusicButton.Get()->OnObjects().front().Get()->ActiveSelf());

    Tap(view->SoundButton.Get()->Button());
    EXPECT_EQ(sound->SoundValue.Value(), 0.0f) << "a volume that is on goes to 0";
    EXPECT_FALSE(view->SoundButton.Get()->IsOn());

    // Vibration goes from true to false and back to true. This switch needs no pause between taps,
    // unlike the sliding ones of the other popup.
    Tap(view->VibrationButton.Get()->Button());
    Tap(view->VibrationButton.Get()->Button());
    EXPECT_TRUE(settings->IsVibrationEnable) << "two taps leave it as it was";
    EXPECT_TRUE(view->VibrationButton.Get()->IsOn());

    // Replay and home do nothing through the popup.
    Tap(view->ReplayButton.Get());
    // A working home button would leave this popup, so the status and both volumes are checked
    // again after the two taps.
    Tap(view->HomeButton.Get());
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    EXPECT_EQ(sound->SoundValue.Value(), 0.0f);
    EXPECT_EQ(sound->MusicValue.Value(), 1.0f);
    // Every tap is tracked under the popup's view.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{
                            "Main/QentroSettingPopupView MusicButton", "Main/QentroSettingPopupView SoundButton",
                            "Main/QentroSettingPopupView VibrationButton", "Main/QentroSettingPopupView VibrationButton",
                            "Main/QentroSettingPopupView ReplayButton", "Main/QentroSettingPopupView HomeButton"}));
}

TEST_F(SettingsPopupTests, TheBlendSwitchesStartFromTheSettingsSlideOnATapAndCloseCloses) {
    MixedSettings();
    auto popup = OpenPopup<QentroBlendButtonSettingPopupPresenter>();
    auto* view = popup->GetView();
    // The sliders must already stand at their end positions once the popup is open: 1 for on, 0
    // for off.
    EXPECT_EQ(view->BtnSound.Get()->Slider()->Value(), 1.0f);
    EXPECT_EQ(view->BtnMusic.Get()->Slider()->Value(), 0.0f);
    EXPECT_EQ(view->BtnVibration.Get()->Slider()->Value(), 1.0f);

    // Only one frame is stepped so that the slide is still under way for the check that the button
    // is locked. The stored value has already changed by then; only the picture lags behind.
    Tap(view->BtnMusic.Get()->Button(), 1);
    EXPECT_EQ(sound->MusicValue.Value(), 1.0f);
    EXPECT_FALSE(view->BtnMusic.Get()->Button()->Interactable()) << "sliding";
    // Longer than the slide, after which the slider rests at 1 and the button answers again.
    runtime.RunFor(0.6f);
    EXPECT_EQ(view->BtnMusic.Get()->Slider()->Value(), 1.0f);
    EXPECT_TRUE(view->BtnMusic.Get()->Button()->Interactable());
    EXPECT_EQ(view->BtnMusic.Get()->Handle()->SpriteKey(), "Sprites/Icons/check");

    Tap(view->BtnVibration.Get()->Button());
    // The button is locked while it slides, so without this pause the second tap would be lost and
    // vibration would stay off.
    runtime.RunFor(0.6f);
    Tap(view->BtnVibration.Get()->Button());
    runtime.RunFor(0.6f);
    EXPECT_TRUE(settings->IsVibrationEnable);
    EXPECT_EQ(view->BtnVibration.Get()->Slider()->Value(), 1.0f);

    Tap(view->BtnClose.Get());
    // Closing gets a full second to finish before the status is read.
    runtime.RunFor(1.0f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    EXPECT_TRUE(Clicks().empty()) << "this popup tracks nothing";
}

} // namespace
} // namespace template_screens
