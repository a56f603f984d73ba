/*
 * Finds where a ray enters a scaled sphere from outside by projecting the centre onto the ray, and
 * registers the type.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Transform& transform = *GetTransform();
    const Vector3 scale = transform.LossyScale();
    const float r = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 toCenter = transform.TransformPoint(center) - ray.origin;
    const float along = Vector3::Dot(toCenter, ray.direction);
    const float square = Vector3::Dot(toCenter, toCenter);
    if (square <= r * r) return false; // starts inside
    // Squared distance from the centre to the ray's line, by Pythagoras; this holds for a
    // direction of unit length.
    const float miss = square - along * along;
    if (along < 0.0f || miss > r * r) return false;
    // Steps back from the closest point by half the chord: a centre 5 ahead and 0.3 aside with r
    // 0.5 gives 5 - sqrt(0.25 - 0.09) = 4.6.
    const float entry = along - std::sqrt(r * r - miss);
    if (entry > maxDistance) return false;
    distance = entry;
    return true;
}

ENGINE_REGISTER_TYPE(SphereCollider, "Engine.") {
    content::RegisterComponent<SphereCollider>(module, names).Base<Collider>();
}

} // namespace engine
