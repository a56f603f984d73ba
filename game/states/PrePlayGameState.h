#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "game/states/IGameState.h"

#include <memory>

namespace screens {
class IScreenManager;
}

namespace game {

class LevelManager;
class TransitionPopupPresenter;

// Prepares the current level behind the transition cover, then moves on to play; the cover goes
// once play has begun opening its HUD.
class PrePlayGameState : public IGameState {
public:
    using Dependencies = engine::di::Deps<LevelManager, screens::IScreenManager, TransitionPopupPresenter>;
    PrePlayGameState(std::shared_ptr<LevelManager> levelManager, std::shared_ptr<screens::IScreenManager> screenManager,
                     std::shared_ptr<TransitionPopupPresenter> transitionPopupPresenter);

    void Enter() override;
    void Exit() override {}

private:
    engine::Task<void> Prepare();

    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<TransitionPopupPresenter> transitionPopupPresenter;
};

} // namespace game
