#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A 3D box in its object's local space. The engine runs no physics: the box is the shape that
// touch and trigger code reads.
class BoxCollider : public Component {
public:
    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value) { center = value; }
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value) { size = value; }

private:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Component), (), (), (center, size))
};

} // namespace engine
