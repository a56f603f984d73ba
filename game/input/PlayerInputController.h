#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class PlayerInputManager;

// The main scene's reader of level touches, through the camera it is given; while its object is
// inactive it reads nothing.
class PlayerInputController : public engine::Component {
public:
    // The camera becomes the main camera.
    void BindData(PlayerInputManager& manager);
    void ChangeCamera(engine::Camera* camera) { Camera = camera; }

    // The camera that ray casts for touches; none reads no touches.
    engine::Ref<engine::Camera> Camera;

private:
    BOOST_DESCRIBE_CLASS(PlayerInputController, (engine::Component), (), (), ())
};

} // namespace game
