/*
 * Registers HsvModifier as a component based on Component, with the type name prefix "Engine.UI.".
 */
#include "engine/ui/HsvModifier.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace engine::ui {

ENGINE_REGISTER_TYPE(HsvModifier, "Engine.UI.") {
    content::RegisterComponent<HsvModifier>(module, names).Base<Component>();
}

} // namespace engine::ui
