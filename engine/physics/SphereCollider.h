#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;

    Vector3 center;
    float radius = 0.5f;

private:
    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (center, radius), (), ())
};

} // namespace engine
