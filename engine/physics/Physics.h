#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <span>
#include <vector>

namespace engine {

class Collider;

// Ray casts through the colliders that are enabled on active objects. Main thread only.
class Physics {
public:
    // Fills `hits` with the colliders the ray enters within maxDistance, nearest first (equal
    // distances by instance id), and returns how many it stored: at most hits.size(), the nearest
    // ones. Allocates nothing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits,
                               float maxDistance = std::numeric_limits<float>::infinity());

private:
    friend class Collider;
    static void List(Collider& collider);
    static void Unlist(Collider& collider);
    static std::vector<Collider*>& Listed();
};

} // namespace engine
