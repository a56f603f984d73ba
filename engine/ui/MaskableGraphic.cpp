/*
 * Registers MaskableGraphic as a component type under the "Engine.UI." prefix, with Graphic as its
 * base.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace engine::ui {

ENGINE_REGISTER_TYPE(MaskableGraphic, "Engine.UI.") {
    content::RegisterComponent<MaskableGraphic>(module, names).Base<Graphic>();
}

} // namespace engine::ui
