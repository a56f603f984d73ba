#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/BaseView.h"

namespace game {

// The lose screen: replay after a rewarded ad, or give the level up once the ring has run down.
class PopupLoseScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> BtnRetryAds;
    engine::Ref<engine::ui::Button> BtnNoThanks;
    // Filled image; 1 is full.
    engine::Ref<engine::ui::Image> CountDownImage;

private:
    BOOST_DESCRIBE_CLASS(PopupLoseScreenView, (screens::BaseView), (BtnRetryAds, BtnNoThanks, CountDownImage), (), ())
};

} // namespace game
