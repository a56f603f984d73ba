/*
 * Registers the payload-free quit signal with a factory, under names prefixed "Corvale.".
 */
#include "foundation/app/ApplicationQuitSignal.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(ApplicationQuitSignal, "Corvale.") {
    module.Class<ApplicationQuitSignal>(names).Factory();
}

} // namespace foundation
