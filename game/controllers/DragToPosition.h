#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

// Moves its object to dragged points, keeping the locked axes where they are.
class DragToPosition : public engine::Component {
public:
    void SavePosition();
    // The point with each locked axis replaced by the object's own coordinate.
    void Drag(const engine::Vector3& position);
    // Back to the saved position (the origin before any save).
    void ResetPosition();
    // Whether gravity acts on the object's rigid body, when it has one.
    void ActiveGrativy(bool status);

    bool saveFirstPosWhenAwake = false;
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    engine::Vector3 lastPosition;

protected:
    void Awake() override;

private:
    BOOST_DESCRIBE_CLASS(DragToPosition, (engine::Component), (saveFirstPosWhenAwake, lockX, lockY, lockZ), (), ())
};

} // namespace game
