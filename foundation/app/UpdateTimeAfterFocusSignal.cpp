/*
 * Registers the resume signal and its factory with the engine's type registry.
 */
#include "foundation/app/UpdateTimeAfterFocusSignal.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(UpdateTimeAfterFocusSignal, "Corvale.") {
    module.Class<UpdateTimeAfterFocusSignal>(names).Factory();
}

} // namespace foundation
