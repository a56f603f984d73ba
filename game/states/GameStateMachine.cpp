/*
 * Runs the game's states, from start-up through each later change. The constructor gives every
 * IGameState a way back to the machine; Initialize then starts a task that prepares the vocative
 * helper, preloads the current level's templates and requests pre-play. Requests go through
 * TransitionTo, which drops a repeat of the last one and passes the others to the template's
 * machine.
 */
#include "game/states/GameStateMachine.h"

#include "engine/content/Prototype.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/CharacterVocativeHelper.h"
#include "game/level/LevelManager.h"
#include "game/level/PreloadTemplates.h"
#include "game/states/IGameState.h"
#include "game/states/PrePlayGameState.h"

#include <utility>

namespace game {

// `states` goes to the base without a move because the loop in the body still reads it.
GameStateMachine::GameStateMachine(std::vector<std::shared_ptr<game_template::IState>> states,
                                   std::shared_ptr<foundation::ILogService> logService,
                                   std::shared_ptr<UserLocalData> userLocalData,
                                   std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<foundation::IGameAssets> gameAssets,
                                   std::shared_ptr<LevelManager> levelManager)
    : StateMachine(states, std::move(logService), std::move(signalBus)), userLocalData(std::move(userLocalData)),
      gameAssets(std::move(gameAssets)), levelManager(std::move(levelManager)) {
    // Plain states (the decor state) are registered without it.
    for (const auto& state : states) {
        // A plain `this` gives the state no share in the machine's ownership, so the two do not
        // keep each other alive.
        if (auto* gameState = dynamic_cast<IGameState*>(state.get())) gameState->StateMachine = this;
    }
}

// Returns without waiting for Start, so the first state may be entered some time after
// initialisation.
void GameStateMachine::Initialize() { Start().Forget(); }

engine::Task<void> GameStateMachine::Start() {
    CharacterVocativeHelper::Init();
    // Kept in a member, so the list of one name outlives this statement and the wait below.
    prefab = {levelManager->CurrentLevelLoopRecord().PrefabName};
    co_await PreloadTemplates(gameAssets, "MainScene", prefab);
    // Comes after the await, so pre-play begins once the preloading task has completed.
    TransitionTo<PrePlayGameState>();
}

void GameStateMachine::TransitionTo(engine::TypeKey stateType) {
    if (lastState == stateType) {
        engine::Log::Error("You have enter this state already!!!");
        return;
    }
    // Recorded before the base call: if entering state A requests state B at once, the inner call
    // leaves B here, whereas recording afterwards would put A back and a later request for A would
    // be refused.
    lastState = stateType;
    StateMachine::TransitionTo(stateType);
}

ENGINE_REGISTER_TYPE(GameStateMachine, "Lumbrix.") {
    module.Class<GameStateMachine>(names)
        .Base<game_template::StateMachine>()
        .Interface<game_template::IStateMachine>()
        .Interface<foundation::IInitializable>();
    engine::di::Injectable<GameStateMachine>();
}

} // namespace game
