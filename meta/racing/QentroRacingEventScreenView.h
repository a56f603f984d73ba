#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/racing/QentroRacingRowView.h"
#include "screens/views/BaseView.h"

#include <vector>

namespace meta {

// The racing popup: the player's overall bar, one row per racer, the balance and the countdown.
class QentroRacingEventScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Button> closeButton;
    // Indexed like the racers.
    std::vector<engine::Ref<QentroRacingRowView>> playerSliders;
    engine::Ref<engine::ui::Text> userCurrentAmountText;
    engine::Ref<engine::ui::Text> countDownText;

    BOOST_DESCRIBE_CLASS(QentroRacingEventScreenView, (screens::BaseView),
                         (progressSlider, closeButton, playerSliders, userCurrentAmountText, countDownText), (), ())
};

} // namespace meta
