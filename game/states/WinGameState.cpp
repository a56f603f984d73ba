/*
 * Entering plays the win sound, starts completing the level and opens the win popup, awaiting
 * neither task. A flag set on entry and cleared on exit lets a repeated entry pass without
 * recording the win again.
 */
#include "game/states/WinGameState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "game/helpers/AudioHelper.h"
#include "game/level/LevelManager.h"
#include "game/popups/PopupWinScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace game {

WinGameState::WinGameState(std::shared_ptr<screens::IScreenManager> screenManager,
                           std::shared_ptr<LevelManager> levelManager, std::shared_ptr<AudioHelper> audioHelper)
    : screenManager(std::move(screenManager)), levelManager(std::move(levelManager)),
      audioHelper(std::move(audioHelper)) {}

void WinGameState::Enter() {
    if (!hasWin) {
        // The stop comes first, so the win sound started next is not among the sounds it ends.
        audioHelper->StopAllSound();
        audioHelper->PlaySound("SFX_Win");
        levelManager->CompleteCurrentLevel().Forget();
        screenManager->OpenScreen<PopupWinScreenPresenter>().Forget();
    }
    hasWin = true;
}

ENGINE_REGISTER_TYPE(WinGameState, "Lumbrix.") {
    module.Class<WinGameState>(names).Interface<IGameState>().Interface<game_template::IState>();
    engine::di::Injectable<WinGameState>();
}

} // namespace game
