#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/BaseView.h"

namespace minigames {

// The dice duel's last chance: go on after a rewarded ad, or give the level up once the ring has
// run down.
class Lv6VeryClosePopupView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;
    // Filled image; 1 is full.
    engine::Ref<engine::ui::Image> CountDownImage;

private:
    BOOST_DESCRIBE_CLASS(Lv6VeryClosePopupView, (screens::BaseView), (YesButton, NoButton, CountDownImage), (), ())
};

} // namespace minigames
