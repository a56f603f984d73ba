#include "game/states/PrePlayGameState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "game/level/LevelManager.h"
#include "game/popups/TransitionPopupPresenter.h"
#include "game/states/PlayGameState.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace game {

PrePlayGameState::PrePlayGameState(std::shared_ptr<LevelManager> levelManager,
                                   std::shared_ptr<screens::IScreenManager> screenManager,
                                   std::shared_ptr<TransitionPopupPresenter> transitionPopupPresenter)
    : levelManager(std::move(levelManager)), screenManager(std::move(screenManager)),
      transitionPopupPresenter(std::move(transitionPopupPresenter)) {}

void PrePlayGameState::Enter() { Prepare().Forget(); }

engine::Task<void> PrePlayGameState::Prepare() {
    // Gap: decor mode is not built yet; behind the open cover this closes a decor screen left
    // open (DecorModeManager::CloseDecorScreen, resolved from the scene's container).
    auto cover = transitionPopupPresenter->Show([] {}, false);
    co_await cover;
    auto load = levelManager->LoadCurrentLevel();
    co_await load;
    auto init = levelManager->InitCurrentLevel();
    co_await init;
    // Play's entry runs to its first wait here, under the cover.
    StateMachine->TransitionTo<PlayGameState>();
    auto hide = transitionPopupPresenter->Hide();
    co_await hide;
}

ENGINE_REGISTER_TYPE(PrePlayGameState, "Lumbrix.") {
    module.Class<PrePlayGameState>(names).Interface<IGameState>().Interface<game_template::IState>();
    engine::di::Injectable<PrePlayGameState>();
}

} // namespace game
