#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace template_screens {

// The tap-to-play home screen: tap to play, the shop, and the settings button.
class QentroHomeTapToPlayScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> TaptoplayButton;
    engine::Ref<engine::ui::Button> ShopButton;
    // Opens the settings popup.
    engine::Ref<engine::ui::Button> SettingButtonView;

    BOOST_DESCRIBE_CLASS(QentroHomeTapToPlayScreenView, (screens::BaseView), (TaptoplayButton, ShopButton, SettingButtonView),
                         (), ())
};

} // namespace template_screens
