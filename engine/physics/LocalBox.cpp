/*
 * Intersects a ray with a box by clipping it against one pair of parallel faces per axis, in the
 * transform's local space. What survives all three axes is the stretch inside the box.
 */
#include "engine/physics/LocalBox.h"

#include "engine/scene/Transform.h"

#include <cmath>
#include <utility>

namespace engine {

bool RaycastLocalBox(const Transform& transform, const Vector3& center, const Vector3& size, const Ray& ray,
                     float maxDistance, float& distance) {
    // In local space the ray is o + t * d with the same t as in world space (d is not unit).
    const Matrix4x4 toLocal = transform.WorldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {center.x - std::abs(size.x) * 0.5f, center.y - std::abs(size.y) * 0.5f,
                         center.z - std::abs(size.z) * 0.5f};
    const float hi[3] = {center.x + std::abs(size.x) * 0.5f, center.y + std::abs(size.y) * 0.5f,
                         center.z + std::abs(size.z) * 0.5f};
    // Starting at 0 rejects boxes behind the origin, and ending at maxDistance rejects those too
    // far away.
    float enter = 0.0f;
    float leave = maxDistance;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        if (o[axis] < lo[axis] || o[axis] > hi[axis]) inside = false;
        // Parallel to these faces: dividing by d would be meaningless, so the origin alone
        // decides.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        // For faces at -1 and 1, o = -5 and d = 1 give 4 and 6.
        float near = (lo[axis] - o[axis]) / d[axis];
        float far = (hi[axis] - o[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) enter = near;
        if (far < leave) leave = far;
        if (enter > leave) return false;
    }
    if (inside) return false;
    distance = enter;
    return true;
}

} // namespace engine
