/*
 * Entering opens the lose popup and returns without waiting for it; the registration at the end
 * lets the container build the state.
 */
#include "game/states/LoseGameState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "game/popups/PopupLoseScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace game {

LoseGameState::LoseGameState(std::shared_ptr<screens::IScreenManager> screenManager)
    : screenManager(std::move(screenManager)) {}

void LoseGameState::Enter() { screenManager->OpenScreen<PopupLoseScreenPresenter>().Forget(); }

ENGINE_REGISTER_TYPE(LoseGameState, "Lumbrix.") {
    // The template's interface is listed because RegisterEachState searches the registry by it.
    module.Class<LoseGameState>(names).Interface<IGameState>().Interface<game_template::IState>();
    engine::di::Injectable<LoseGameState>();
}

} // namespace game
