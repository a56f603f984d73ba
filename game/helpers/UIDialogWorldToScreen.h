#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Keeps a UI element over a point of the scene: placed once when enabled, or every frame with
// isUpdatePosition.
class UIDialogWorldToScreen : public engine::Component {
public:
    virtual void UpdatePosition();

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> camera;
    bool isUpdatePosition = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The per-frame placement runs from the enabling that asked for it until the next disabling.
    bool following = false;

    BOOST_DESCRIBE_CLASS(UIDialogWorldToScreen, (engine::Component), (target, camera, isUpdatePosition), (), ())
};

} // namespace game
