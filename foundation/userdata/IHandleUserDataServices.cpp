/*
 * Registers the store's abstract type with the engine's type system, as an interface.
 */
#include "foundation/userdata/IHandleUserDataServices.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IHandleUserDataServices, "Corvale.") {
    module.Interface<IHandleUserDataServices>(names);
}

} // namespace foundation
