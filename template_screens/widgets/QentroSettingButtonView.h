#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "template_screens/widgets/QentroOnOffButton.h"

#include <memory>
#include <vector>

namespace screens {
class IScreenManager;
}
namespace game_template {
class QentroSettingDataController;
}

namespace template_screens {

// The settings button: it opens the settings popup, or, as a dropdown, drops down and folds
// up the sound, music and vibration toggles (scaled time). A click while the dropdown moves is
// ignored, so the flag always says what is shown.
class QentroSettingButtonView : public engine::Component {
public:
    // The popup it opens, named as registered: it lives in a screen group of its own.
    static constexpr const char* SettingPopupPresenter = "QentroSettingPopupPresenter";

    void InitDropdown();
    void InitButton();
    // Nobody waits for it.
    engine::Task<void> OnClick();
    void OnClickSoundButton();
    void OnClickMusicButton();
    void OnVibrationButton();

    bool Dropped() const { return IsDropped; }
    bool Animating() const { return isAnimating; }

protected:
    // Resolves the services from the current scene's container and wires the buttons.
    void Awake() override;

private:
    void OpenSettingPopup();

    engine::Ref<QentroOnOffButton> MusicButton;
    engine::Ref<QentroOnOffButton> SoundButton;
    engine::Ref<QentroOnOffButton> VibrateButton;
    engine::Ref<engine::ui::Button> SettingButton;
    bool IsDropdown = false;
    engine::Ref<engine::RectTransform> BG;
    std::vector<engine::Ref<engine::RectTransform>> ButtonList;

    bool IsDropped = false;
    bool isAnimating = false;
    std::vector<engine::Ref<engine::RectTransform>> reverseButtonList;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<game_template::QentroSettingDataController> settingDataController;

    BOOST_DESCRIBE_CLASS(QentroSettingButtonView, (engine::Component), (), (),
                         (MusicButton, SoundButton, VibrateButton, SettingButton, IsDropdown, BG, ButtonList))
};

} // namespace template_screens
