#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace screens {

// One per scene that shows screens: the roots under which views live. Shown screens and
// non-overlay popups hang under the show root, overlay popups under the overlay root, closed
// views under the closed root. A root left unset is the component's own transform.
class RootUICanvas : public engine::Component {
public:
    engine::Camera* UICamera() const { return uiCamera.TryGet(); }
    engine::Transform* RootUIShowTransform() const { return rootUIShowTransform.TryGet(); }
    engine::Transform* RootUIClosedTransform() const { return rootUIClosedTransform.TryGet(); }
    engine::Transform* RootUIOverlayTransform() const { return rootUIOverlayTransform.TryGet(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> rootUIShowTransform;
    engine::Ref<engine::Transform> rootUIClosedTransform;
    engine::Ref<engine::Transform> rootUIOverlayTransform;
    engine::Ref<engine::Camera> uiCamera;

    BOOST_DESCRIBE_CLASS(RootUICanvas, (engine::Component), (), (),
                         (rootUIShowTransform, rootUIClosedTransform, rootUIOverlayTransform, uiCamera))
};

} // namespace screens
