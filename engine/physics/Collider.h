#pragma once

#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// A shape on its object, placed by the object's transform, that ray casts can hit. Only enabled
// colliders on active objects take part: each one is listed with Physics while it is, so a cast
// visits the listed colliders without walking the scene.
class Collider : public Component {
public:
    ~Collider() override;

    // The distance along the ray (from its origin, in world units) to where it enters the shape,
    // when that is within maxDistance. A ray that starts inside the shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    bool listed_ = false;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), ())
};

} // namespace engine
