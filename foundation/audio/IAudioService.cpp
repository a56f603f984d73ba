/*
 * Registers IAudioService with the type registry as an interface.
 */
#include "foundation/audio/IAudioService.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IAudioService, "Corvale.") {
    module.Interface<IAudioService>(names);
}

} // namespace foundation
