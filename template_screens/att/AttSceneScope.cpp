/*
 * Registers AttSceneScope as a component type based on SceneScope; it adds no behaviour of its
 * own.
 */
#include "template_screens/att/AttSceneScope.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(AttSceneScope, "Qentro.") {
    engine::content::RegisterComponent<AttSceneScope>(module, names).Base<foundation::SceneScope>();
}

} // namespace template_screens
