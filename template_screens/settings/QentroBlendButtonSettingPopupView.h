#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"
#include "template_screens/widgets/QentroBlendButton.h"

namespace template_screens {

// The blend-style settings popup: three sliding switches and a close button.
class QentroBlendButtonSettingPopupView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<QentroBlendButton> BtnMusic;
    engine::Ref<QentroBlendButton> BtnSound;
    engine::Ref<QentroBlendButton> BtnVibration;

    BOOST_DESCRIBE_CLASS(QentroBlendButtonSettingPopupView, (screens::BaseView), (BtnClose, BtnMusic, BtnSound, BtnVibration),
                         (), ())
};

} // namespace template_screens
