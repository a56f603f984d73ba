/*
 * Enters the late frame hook in the type registry as an interface.
 */
#include "foundation/di/ILateTickable.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(ILateTickable, "Corvale.") {
    module.Interface<ILateTickable>(names);
}

} // namespace foundation
