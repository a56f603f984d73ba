/*
 * Enters the start hook in the type registry as an interface.
 */
#include "foundation/di/IInitializable.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IInitializable, "Corvale.") {
    module.Interface<IInitializable>(names);
}

} // namespace foundation
