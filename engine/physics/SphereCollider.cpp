#include "engine/physics/SphereCollider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Transform& transform = *GetTransform();
    const float r = WorldRadius();
    const Vector3 toCenter = transform.TransformPoint(center) - ray.origin;
    const float along = Vector3::Dot(toCenter, ray.direction);
    const float square = Vector3::Dot(toCenter, toCenter);
    if (square <= r * r) return false; // starts inside
    const float miss = square - along * along;
    if (along < 0.0f || miss > r * r) return false;
    const float entry = along - std::sqrt(r * r - miss);
    if (entry > maxDistance) return false;
    distance = entry;
    return true;
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = GetTransform()->LossyScale();
    return radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Bounds SphereCollider::GetBounds() const {
    const float r = WorldRadius();
    return Bounds(GetTransform()->TransformPoint(center), Vector3(r, r, r) * 2.0f);
}

ENGINE_REGISTER_TYPE(SphereCollider, "Engine.") {
    content::RegisterComponent<SphereCollider>(module, names).Base<Collider>();
}

} // namespace engine
