/*
 * Declares a collider shaped by a centre and size that are read afresh at each ray cast, so
 * changes apply from the next one.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A 3D box in its object's local space.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value) { center = value; }
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value) { size = value; }

    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;

private:
    Vector3 center;
    // Full edge lengths: the default spans -0.5 to 0.5.
    Vector3 size{1.0f, 1.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (center, size))
};

} // namespace engine
