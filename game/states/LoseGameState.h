#pragma once

#include "engine/di/Deps.h"
#include "game/states/IGameState.h"

#include <memory>

namespace screens {
class IScreenManager;
}

namespace game {

// A lost level: the lose screen, which records the loss itself.
class LoseGameState : public IGameState {
public:
    using Dependencies = engine::di::Deps<screens::IScreenManager>;
    explicit LoseGameState(std::shared_ptr<screens::IScreenManager> screenManager);

    void Enter() override;
    void Exit() override {}

private:
    std::shared_ptr<screens::IScreenManager> screenManager;
};

} // namespace game
