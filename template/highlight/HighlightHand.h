#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

namespace game_template {

// A pointing hand of the tutorial highlight: rotateHand turns toward the target, iconHand is the
// hand picture inside it, set off from the centre by the radius.
class HighlightHand : public engine::Component {
public:
    engine::RectTransform* RotateHand() const { return rotateHand.TryGet(); }
    engine::RectTransform* IconHand() const { return iconHand.TryGet(); }

private:
    engine::Ref<engine::RectTransform> rotateHand;
    engine::Ref<engine::RectTransform> iconHand;

    BOOST_DESCRIBE_CLASS(HighlightHand, (engine::Component), (), (), (rotateHand, iconHand))
};

} // namespace game_template
