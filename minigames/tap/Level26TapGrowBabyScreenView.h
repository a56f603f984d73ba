#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/BaseView.h"

namespace minigames {

// The tap-to-grow screen: its button and the progress ring over the baby.
class Level26TapGrowBabyScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> btnClickTimeline;
    engine::Ref<engine::ui::Image> imgGrow;
    engine::Ref<engine::Transform> circleTransform;

private:
    BOOST_DESCRIBE_CLASS(Level26TapGrowBabyScreenView, (screens::BaseView), (btnClickTimeline, imgGrow, circleTransform),
                         (), ())
};

} // namespace minigames
