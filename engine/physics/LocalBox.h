#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Where a world ray enters a box given in a transform's local space (centre and full size), so
// rotation and scale of the object carry the box with it.
bool RaycastLocalBox(const Transform& transform, const Vector3& center, const Vector3& size, const Ray& ray,
                     float maxDistance, float& distance);

} // namespace engine
