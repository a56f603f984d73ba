#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace decor {

// Not enough money: close, or coins for a rewarded ad.
class NOMScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<engine::ui::Button> BtnViewReward;

private:
    BOOST_DESCRIBE_CLASS(NOMScreenView, (screens::BaseView), (BtnClose, BtnViewReward), (), ())
};

} // namespace decor
