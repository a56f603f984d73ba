#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <span>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Scene;

// Ray casts through the colliders that are enabled on active objects, and the fixed-step
// simulation of the rigid bodies: one world per scene, stepped in each fixed step of the current
// runtime (after the components' FixedUpdate) while any rigid body is enabled, then the trigger
// overlaps. The same start, inputs and steps give the same poses, bit for bit. Main thread only.
class Physics {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;
    // Along -y, in world units per second squared.
    static constexpr float Gravity = 9.81f;

    // Fills `hits` with the colliders the ray enters within maxDistance, nearest first (equal
    // distances by instance id), and returns how many it stored: at most hits.size(), the nearest
    // ones. Allocates nothing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits,
                               float maxDistance = std::numeric_limits<float>::infinity());
    // Every collider the ray enters within maxDistance, in the same order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity());
    // The nearest of them.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity());
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity()) {
        return Raycast(Ray(origin, direction), hit, maxDistance);
    }

    // One fixed step of every world, then the trigger overlaps. The runtime's fixed steps call it;
    // tests and benchmarks may call it directly.
    static void Simulate(float step);
    // The solver's step alone (no transforms read or written, no triggers), for measuring.
    static void StepWorlds(float step);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class PhysicsWorld;
    static void List(Collider& collider);
    static void Unlist(Collider& collider);
    static void AddBody(Rigidbody& body);
    static void RemoveBody(Rigidbody& body);
    static std::vector<Collider*>& Listed();
    static void RunTriggers();
    static void HookRuntime();
};

} // namespace engine
