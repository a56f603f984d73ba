#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// An open or closed line of segments in its object's local XY plane. A shape only (no physics
// runs). A line needs two points: fewer are refused and the line is kept.
class EdgeCollider2D : public Component {
public:
    const std::vector<Vector2>& Points() const { return points; }
    // False (nothing changed) for fewer than two points.
    bool SetPoints(std::vector<Vector2> value);
    int PointCount() const { return static_cast<int>(points.size()); }
    Vector2 Offset() const { return offset; }
    void SetOffset(const Vector2& value) { offset = value; }

private:
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    Vector2 offset;

    BOOST_DESCRIBE_CLASS(EdgeCollider2D, (Component), (), (), (points, offset))
};

} // namespace engine
