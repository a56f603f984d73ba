/*
 * Registers IGameConfig, the interface each entry of gameConfigs must implement.
 */
#include "foundation/config/IGameConfig.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IGameConfig, "Corvale.") {
    module.Interface<IGameConfig>(names);
}

} // namespace foundation
