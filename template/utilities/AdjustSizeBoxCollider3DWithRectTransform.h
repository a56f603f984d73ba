#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

namespace game_template {

// Keeps a 3D box over its UI rectangle, whatever the pivot: sized to the rectangle (depth 1) and
// centred on it. The rectangle and the box default to the ones on the same object. Follows every
// size change, checked each frame after the layouts of the previous one.
class AdjustSizeBoxCollider3DWithRectTransform : public engine::Component {
public:
    void ValidateRef();
    void AdjustSize();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::BoxCollider> boxCollider;

    engine::Vector2 adjustedSize_;
    engine::Vector2 adjustedPivot_;

    BOOST_DESCRIBE_CLASS(AdjustSizeBoxCollider3DWithRectTransform, (engine::Component), (), (),
                         (rectTransform, boxCollider))
};

} // namespace game_template
