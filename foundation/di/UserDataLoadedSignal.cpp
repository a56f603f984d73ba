/*
 * Registers the signal as a class with a factory in the engine's type registry.
 */
#include "foundation/di/UserDataLoadedSignal.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(UserDataLoadedSignal, "Corvale.") {
    module.Class<UserDataLoadedSignal>(names).Factory();
}

} // namespace foundation
