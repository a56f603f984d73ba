#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class SceneObject;

// Where a ray cast met a collider.
struct RaycastHit {
    Vector3 point;
    float distance = 0.0f;
    Collider* collider = nullptr;

    // The collider's object.
    SceneObject* gameObject() const;
};

} // namespace engine
