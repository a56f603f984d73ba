/*
 * Registers GameDataState as a plain class, with no base or operations.
 */
#include "game/controllers/GameDataState.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(GameDataState, "Lumbrix.") {
    module.Class<GameDataState>(names);
}

} // namespace game
