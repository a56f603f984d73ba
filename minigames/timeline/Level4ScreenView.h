#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "screens/views/BaseView.h"

namespace minigames {

// Level 4's own option screen: where its options are spawned. Nothing opens it.
class Level4ScreenView : public screens::BaseView {
public:
    engine::Ref<engine::Transform> OptionHolder;

private:
    BOOST_DESCRIBE_CLASS(Level4ScreenView, (screens::BaseView), (OptionHolder), (), ())
};

} // namespace minigames
