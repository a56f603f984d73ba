#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"
#include "template_screens/widgets/QentroOnOffButton.h"

namespace template_screens {

// The settings popup: three on/off switches. What the replay and home buttons do is the
// template's own (its bound calls); the popup binds nothing to them.
class QentroSettingPopupView : public screens::BaseView {
public:
    engine::Ref<QentroOnOffButton> SoundButton;
    engine::Ref<QentroOnOffButton> MusicButton;
    engine::Ref<QentroOnOffButton> VibrationButton;
    engine::Ref<engine::ui::Button> ReplayButton;
    engine::Ref<engine::ui::Button> HomeButton;

    BOOST_DESCRIBE_CLASS(QentroSettingPopupView, (screens::BaseView),
                         (SoundButton, MusicButton, VibrationButton, ReplayButton, HomeButton), (), ())
};

} // namespace template_screens
