/*
 * Gives the lucky-bar presenter its handles on the scene: it listens to the button, reads the
 * arrow's zone at a tap, and moves the slider and text.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/tap/LuckyBarArrow.h"
#include "screens/views/BaseView.h"

namespace minigames {

// The lucky bar with its swinging arrow and tap button, and the percentage bar.
class Level15TapPercentTimeLinePopupView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> btnClickTimeline;
    engine::Ref<engine::SceneObject> luckyBarLayout;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Text> progressTxt;
    engine::Ref<minigames::LuckyBarArrow> LuckyBarArrow;

private:
    // Boost.Describe exposes the fields by name for reflection; a field left out of this list
    // stays invisible to it.
    BOOST_DESCRIBE_CLASS(Level15TapPercentTimeLinePopupView, (screens::BaseView),
                         (btnClickTimeline, luckyBarLayout, progressSlider, progressTxt, LuckyBarArrow), (), ())
};

} // namespace minigames
