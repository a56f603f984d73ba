/*
 * Registers GraphicEffect as a component based on Component, with the type name prefix
 * "Engine.UI.".
 */
#include "engine/ui/GraphicEffect.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace engine::ui {

ENGINE_REGISTER_TYPE(GraphicEffect, "Engine.UI.") {
    content::RegisterComponent<GraphicEffect>(module, names).Base<Component>();
}

} // namespace engine::ui
