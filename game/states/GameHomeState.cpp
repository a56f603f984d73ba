/*
 * Registers the home state under both state interfaces and makes it injectable, as the other
 * states are.
 */
#include "game/states/GameHomeState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(GameHomeState, "Lumbrix.") {
    module.Class<GameHomeState>(names).Interface<IGameState>().Interface<game_template::IState>();
    engine::di::Injectable<GameHomeState>();
}

} // namespace game
