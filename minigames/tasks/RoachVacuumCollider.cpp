/*
 * Deactivates, rather than destroys, an object tagged DirtyBlock when its collider enters this
 * component's trigger; objects with other tags are left alone. It also registers the component
 * type with its Component base.
 */
#include "minigames/tasks/RoachVacuumCollider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/physics/Collider.h"
#include "engine/types/RegisterType.h"
#include "minigames/tasks/TaskTags.h"

namespace minigames {

void RoachVacuumCollider::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject* object = other.GetSceneObject();
    if (HasTag(*object, game::StaticEnum::ETag::DirtyBlock)) object->SetActive(false);
}

ENGINE_REGISTER_TYPE(RoachVacuumCollider, "Lumbrix.") {
    engine::content::RegisterComponent<RoachVacuumCollider>(module, names).Base<engine::Component>();
}

} // namespace minigames
