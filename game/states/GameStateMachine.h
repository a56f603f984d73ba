#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/IInitializable.h"
#include "template/statemachine/StateMachine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class IGameAssets;
}

namespace game {

class LevelManager;
class UserLocalData;

// The main scene's game loop over the template's type-keyed machine: at start it preloads the
// current level's template and enters pre-play. It refuses a request for the state type it was
// last asked for, also when no state of that type is registered.
class GameStateMachine : public game_template::StateMachine, public foundation::IInitializable {
public:
    using StateMachine::TransitionTo;
    using Dependencies =
        engine::di::Deps<engine::di::All<game_template::IState>, foundation::ILogService, UserLocalData,
                         foundation::SignalBus, foundation::IGameAssets, LevelManager>;
    GameStateMachine(std::vector<std::shared_ptr<game_template::IState>> states,
                     std::shared_ptr<foundation::ILogService> logService, std::shared_ptr<UserLocalData> userLocalData,
                     std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::IGameAssets> gameAssets,
                     std::shared_ptr<LevelManager> levelManager);

    // Once, when the main scene's container starts; runs on by itself.
    void Initialize() override;
    void TransitionTo(engine::TypeKey stateType) override;

    const std::optional<engine::TypeKey>& LastState() const { return lastState; }
    int StateCount() const { return static_cast<int>(TypeToState.Count()); }

private:
    engine::Task<void> Start();

    std::shared_ptr<UserLocalData> userLocalData;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<LevelManager> levelManager;
    // The asset keys preloaded at start.
    std::vector<std::string> prefab;
    std::optional<engine::TypeKey> lastState;
};

} // namespace game
