/*
 * Registers the end state, whose Enter and Exit are empty, under both state interfaces and for
 * injection.
 */
#include "game/states/GameEndState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(GameEndState, "Lumbrix.") {
    module.Class<GameEndState>(names).Interface<IGameState>().Interface<game_template::IState>();
    engine::di::Injectable<GameEndState>();
}

} // namespace game
