/*
 * Registers IGameAssets as an interface with the engine's type registry.
 */
#include "foundation/assets/IGameAssets.h"

#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(IGameAssets, "Corvale.") {
    module.Interface<IGameAssets>(names);
}

} // namespace foundation
