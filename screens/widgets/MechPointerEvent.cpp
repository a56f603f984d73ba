/*
 * Registers the pointer-enter sound component with the content system, naming BaseMechSFX as its
 * base.
 */
#include "screens/widgets/MechPointerEvent.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(MechPointerEvent, "Corvale.") {
    engine::content::RegisterComponent<MechPointerEvent>(module, names).Base<BaseMechSFX>();
}

} // namespace screens
