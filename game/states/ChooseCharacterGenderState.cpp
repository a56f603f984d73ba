/*
 * On entry, starts the game music and then the loading of the gender chooser through the level
 * manager. The type is registered under both state interfaces and made injectable, so the
 * container can build it with its two services.
 */
#include "game/states/ChooseCharacterGenderState.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/IAudioService.h"
#include "game/level/LevelManager.h"

#include <utility>

namespace game {

ChooseCharacterGenderState::ChooseCharacterGenderState(std::shared_ptr<LevelManager> levelManager,
                                                       std::shared_ptr<foundation::IAudioService> audioService)
    : levelManager(std::move(levelManager)), audioService(std::move(audioService)) {}

void ChooseCharacterGenderState::Enter() {
    audioService->PlayPlayList("BGM_PlayGame", false, 1.0f, 1.0f, false);
    // Enter is not a coroutine and cannot await the load, so it may return before the chooser is
    // there.
    levelManager->LoadChooseGenderGameObject().Forget();
}

ENGINE_REGISTER_TYPE(ChooseCharacterGenderState, "Lumbrix.") {
    module.Class<ChooseCharacterGenderState>(names).Interface<IGameState>().Interface<game_template::IState>();
    engine::di::Injectable<ChooseCharacterGenderState>();
}

} // namespace game
