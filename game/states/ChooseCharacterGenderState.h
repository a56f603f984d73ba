/*
 * Declares a state that shares ownership of two services and acts only on entry; its empty Exit
 * neither stops the music nor removes the chooser.
 */
#pragma once

#include "engine/di/Deps.h"
#include "game/states/IGameState.h"

#include <memory>

namespace foundation {
class IAudioService;
}

namespace game {

class LevelManager;

// The gender chooser with the game music; nothing requests it.
class ChooseCharacterGenderState : public IGameState {
public:
    using Dependencies = engine::di::Deps<LevelManager, foundation::IAudioService>;
    // The parameters follow the order of the types in Dependencies; change both together.
    ChooseCharacterGenderState(std::shared_ptr<LevelManager> levelManager,
                               std::shared_ptr<foundation::IAudioService> audioService);

    void Enter() override;
    void Exit() override {}

private:
    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<foundation::IAudioService> audioService;
};

} // namespace game
