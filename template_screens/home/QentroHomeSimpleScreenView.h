#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace template_screens {

// The simple home screen: play, level and shop buttons, and the settings button.
class QentroHomeSimpleScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> PlayButton;
    engine::Ref<engine::ui::Button> LevelButton; // may be empty
    engine::Ref<engine::ui::Button> ShopButton;  // may be empty
    // Opens the settings popup.
    engine::Ref<engine::ui::Button> SettingButtonView;

    BOOST_DESCRIBE_CLASS(QentroHomeSimpleScreenView, (screens::BaseView),
                         (PlayButton, LevelButton, ShopButton, SettingButtonView), (), ())
};

} // namespace template_screens
