/*
 * Keeps the Physics list in step with enabling, disabling and destruction, and registers the type.
 */
#include "engine/physics/Collider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/physics/Physics.h"
#include "engine/types/RegisterType.h"

namespace engine {

// May repeat the Unlist already done by OnDisable.
Collider::~Collider() { Physics::Unlist(*this); }

void Collider::OnEnable() { Physics::List(*this); }

void Collider::OnDisable() { Physics::Unlist(*this); }

ENGINE_REGISTER_TYPE(Collider, "Engine.") {
    content::RegisterComponent<Collider>(module, names).Base<Component>();
}

} // namespace engine
