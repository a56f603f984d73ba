/*
 * Registers Rigidbody as a component type based directly on Component, adding no behaviour here.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace engine {

ENGINE_REGISTER_TYPE(Rigidbody, "Engine.") {
    content::RegisterComponent<Rigidbody>(module, names).Base<Component>();
}

} // namespace engine
