/*
 * Registers the pause signal with a factory, under names prefixed "Corvale.".
 */
#include "foundation/app/ApplicationPauseSignal.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(ApplicationPauseSignal, "Corvale.") {
    module.Class<ApplicationPauseSignal>(names).Factory();
}

} // namespace foundation
