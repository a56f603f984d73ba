/*
 * Casts rays against a mesh's bounds box by handing the transform, local centre and full size to
 * the shared box test, and registers the type as a Collider component.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/physics/LocalBox.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

namespace engine {

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    return RaycastLocalBox(*GetTransform(), center, size, ray, maxDistance, distance);
}

ENGINE_REGISTER_TYPE(MeshCollider, "Engine.") {
    content::RegisterComponent<MeshCollider>(module, names).Base<Collider>();
}

} // namespace engine
