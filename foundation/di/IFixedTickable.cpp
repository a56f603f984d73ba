/*
 * Enters the physics-step hook in the type registry as an interface.
 */
#include "foundation/di/IFixedTickable.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IFixedTickable, "Corvale.") {
    module.Interface<IFixedTickable>(names);
}

} // namespace foundation
