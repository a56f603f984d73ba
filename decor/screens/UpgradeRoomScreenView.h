#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

namespace decor {

// A room's close-up: the next item's price, a repair for coins or for a rewarded ad, and back.
class UpgradeRoomScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> BtnBack;
    engine::Ref<engine::ui::Button> BtnUpgrade;
    engine::Ref<engine::ui::Button> BtnUpgradeAds;
    engine::Ref<engine::ui::Text> TxtPrice;

private:
    BOOST_DESCRIBE_CLASS(UpgradeRoomScreenView, (screens::BaseView), (BtnBack, BtnUpgrade, BtnUpgradeAds, TxtPrice), (), ())
};

} // namespace decor
