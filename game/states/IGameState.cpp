/*
 * Enters the interface in the type registry along with the template interface it extends.
 */
#include "game/states/IGameState.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IGameState, "Lumbrix.") { module.Interface<IGameState>(names).Interface<game_template::IState>(); }

} // namespace game
