/*
 * Holds the one button that level 9's presenter listens to.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace minigames {

// Level 9's tap button.
class Level9TapTimelineScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> btnClickTimeline;

private:
    // Lists the button for reflection by name.
    BOOST_DESCRIBE_CLASS(Level9TapTimelineScreenView, (screens::BaseView), (btnClickTimeline), (), ())
};

} // namespace minigames
