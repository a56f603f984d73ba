#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody;

// A shape on its object, placed by the object's transform, that ray casts can hit. Only enabled
// colliders on active objects take part: each one is listed with Physics while it is, so a cast
// visits the listed colliders without walking the scene. A solid collider also stands in its
// scene's physics world (moving with the Rigidbody on its object or above, else fixed); a trigger
// stands in none and reports overlaps instead (ITriggerListener).
class Collider : public Component {
public:
    ~Collider() override;

    // The distance along the ray (from its origin, in world units) to where it enters the shape,
    // when that is within maxDistance. A ray that starts inside the shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance) const = 0;
    // The world box around the shape: what trigger overlaps test and what a box stands as in the
    // plane of the physics world.
    virtual Bounds GetBounds() const = 0;

    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class PhysicsWorld;
    bool listed_ = false;
    // Its place in a physics world: the fixture, the body holding it (its own fixed body, or its
    // rigid body's) and the bounds it was made from.
    b2Fixture* fixture_ = nullptr;
    b2Body* fixtureBody_ = nullptr;
    Rigidbody* attachedBody_ = nullptr;
    Bounds fixtureBounds_;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (isTrigger), (), ())
};

} // namespace engine
