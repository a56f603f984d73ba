#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace minigames {

// The gift level's screen: one see-through button over the whole screen takes every tap.
class GiftLevelScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> fullScreenButton;

private:
    BOOST_DESCRIBE_CLASS(GiftLevelScreenView, (screens::BaseView), (fullScreenButton), (), ())
};

} // namespace minigames
