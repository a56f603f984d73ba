/*
 * Enters the holder of the asset service in the type registry.
 */
#include "template/utilities/GameAssetUtil.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(GameAssetUtil, "Qentro.") {
    module.Class<GameAssetUtil>(names);
}

} // namespace game_template
