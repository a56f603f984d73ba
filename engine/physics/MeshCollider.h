#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A mesh's collider, hit as the mesh's bounds box (centre and full size in local space): the
// engine draws no meshes, so the bounds are what a template gives.
class MeshCollider : public Collider {
public:
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;

    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

private:
    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (center, size), (), ())
};

} // namespace engine
