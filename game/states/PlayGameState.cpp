/*
 * Entering starts a coroutine that nobody awaits: it requests the music, opens the HUD, starts the
 * level and, after a delay, shows the collapsible ad. Each awaited step finishes before the next
 * begins, so the level never starts ahead of its HUD. Leaving the state hides the collapsible ads.
 */
#include "game/states/PlayGameState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "game/data/ConstantKeys.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "game/popups/PopupGameplayScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <chrono>
#include <string>
#include <utility>

namespace game {

PlayGameState::PlayGameState(std::shared_ptr<LevelManager> levelManager, std::shared_ptr<AdsHelper> adsHelper,
                             std::shared_ptr<foundation::IAudioService> audioService,
                             std::shared_ptr<screens::IScreenManager> screenManager)
    : levelManager(std::move(levelManager)), adsHelper(std::move(adsHelper)), audioService(std::move(audioService)),
      screenManager(std::move(screenManager)) {}

void PlayGameState::Enter() { Play().Forget(); }

void PlayGameState::Exit() { adsHelper->HideAllColapMrec(); }

engine::Task<void> PlayGameState::Play() {
    // Every eleventh level plays in the bar.
    const bool bar = levelManager->CurrentLevel() % 11 == 0;
    // Levels 11 and 22 leave remainder 0 and get the bar music, while 10 and 12 get the usual
    // list. No wait comes before this call, so the music is requested before Enter returns.
    audioService->PlayPlayList(bar ? "BGM_Bar" : "BGM_PlayGame", false, 1.0f, 1.0f, false);
    auto hud = screenManager->OpenScreen<PopupGameplayScreenPresenter>();
    co_await hud;
    auto start = levelManager->StartCurrentLevel();
    co_await start;
    // Also when the state was left meanwhile: the exit's hide comes first.
    auto wait = engine::Delay(std::chrono::seconds(1));
    co_await wait;
    adsHelper->ShowCollapMREC(std::string(MRECAdsPlace::GameplayCollapMrec));
}

ENGINE_REGISTER_TYPE(PlayGameState, "Lumbrix.") {
    module.Class<PlayGameState>(names).Interface<IGameState>().Interface<game_template::IState>();
    engine::di::Injectable<PlayGameState>();
}

} // namespace game
