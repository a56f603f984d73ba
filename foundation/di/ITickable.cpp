/*
 * Enters the per-frame hook in the type registry as an interface.
 */
#include "foundation/di/ITickable.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(ITickable, "Corvale.") {
    module.Interface<ITickable>(names);
}

} // namespace foundation
