#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// A 2D box in its object's local XY plane, `offset` from the object's origin. A shape only (no
// physics runs).
class BoxCollider2D : public Component {
public:
    Vector2 Offset() const { return offset; }
    void SetOffset(const Vector2& value) { offset = value; }
    Vector2 Size() const { return size; }
    void SetSize(const Vector2& value) { size = value; }

private:
    Vector2 offset;
    Vector2 size{1.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(BoxCollider2D, (Component), (), (), (offset, size))
};

} // namespace engine
