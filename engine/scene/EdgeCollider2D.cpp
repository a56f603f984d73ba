/*
 * Replaces the line's points only when at least two are given.
 */
#include "engine/scene/EdgeCollider2D.h"

namespace engine {

bool EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
    if (value.size() < 2) return false;
    points = std::move(value);
    return true;
}

} // namespace engine
