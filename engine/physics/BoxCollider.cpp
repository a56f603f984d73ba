/*
 * Hands the box's centre and size, with its object's transform, to the shared local-box ray test,
 * and registers the component with Collider as its base.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/physics/LocalBox.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    return RaycastLocalBox(*GetTransform(), center, size, ray, maxDistance, distance);
}

ENGINE_REGISTER_TYPE(BoxCollider, "Engine.") {
    content::RegisterComponent<BoxCollider>(module, names).Base<Collider>();
}

} // namespace engine
