/*
 * Enters the interface in the type registry, so that classes can be registered under it.
 */
#include "foundation/di/IDependencyContainer.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IDependencyContainer, "Corvale.") {
    module.Interface<IDependencyContainer>(names);
}

} // namespace foundation
