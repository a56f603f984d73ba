#pragma once

#include "engine/di/Deps.h"
#include "game/states/IGameState.h"

#include <memory>

namespace screens {
class IScreenManager;
}

namespace game {

class AudioHelper;
class LevelManager;

// A won level: the win sound, the win recorded and the level advanced, then the win popup; once
// per entry.
class WinGameState : public IGameState {
public:
    using Dependencies = engine::di::Deps<screens::IScreenManager, LevelManager, AudioHelper>;
    WinGameState(std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<LevelManager> levelManager,
                 std::shared_ptr<AudioHelper> audioHelper);

    void Enter() override;
    void Exit() override { hasWin = false; }

private:
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<AudioHelper> audioHelper;
    bool hasWin = false;
};

} // namespace game
