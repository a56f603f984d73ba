/*
 * Entering starts a coroutine that raises the transition cover, loads and then initialises the
 * current level, asks the machine for play and lowers the cover. Loading, initialising and both
 * cover steps are awaited in turn, so the player doesn't see a half-built level. The machine
 * pointer must be set before the state is entered, since it is used without a check.
 */
#include "game/states/PrePlayGameState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "game/level/LevelManager.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/popups/TransitionPopupPresenter.h"
#include "game/states/IDecorModeManager.h"
#include "game/states/PlayGameState.h"
#include "screens/manager/IScreenManager.h"

#include <memory>
#include <utility>

namespace game {

PrePlayGameState::PrePlayGameState(std::shared_ptr<LevelManager> levelManager,
                                   std::shared_ptr<screens::IScreenManager> screenManager,
                                   std::shared_ptr<TransitionPopupPresenter> transitionPopupPresenter)
    : levelManager(std::move(levelManager)), screenManager(std::move(screenManager)),
      transitionPopupPresenter(std::move(transitionPopupPresenter)) {}

void PrePlayGameState::Enter() { Prepare().Forget(); }

engine::Task<void> PrePlayGameState::Prepare() {
    // Behind the open cover, a decor screen left open is closed (a scene without decor mode has none).
    auto cover = transitionPopupPresenter->Show(
        [] {
            std::shared_ptr<IDecorModeManager> decor;
            // The decor manager is looked up when the callback runs instead of being a constructor
            // dependency, so this state can be built in a scene that binds none. With no current
            // container or no binding, the callback does nothing.
            if (const auto container = foundation::DIExtensions::GetCurrentContainer(); container && container->TryResolve(decor)) {
                decor->CloseDecorScreen();
            }
        },
        false);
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
