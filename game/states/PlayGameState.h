#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "game/states/IGameState.h"

#include <memory>

namespace foundation {
class IAudioService;
}
namespace screens {
class IScreenManager;
}

namespace game {

class AdsHelper;
class LevelManager;

// The level running: its music, the HUD, the level's start, and a second later the collapsible
// MREC; leaving hides the collapsible MRECs.
class PlayGameState : public IGameState {
public:
    using Dependencies = engine::di::Deps<LevelManager, AdsHelper, foundation::IAudioService, screens::IScreenManager>;
    PlayGameState(std::shared_ptr<LevelManager> levelManager, std::shared_ptr<AdsHelper> adsHelper,
                  std::shared_ptr<foundation::IAudioService> audioService,
                  std::shared_ptr<screens::IScreenManager> screenManager);

    void Enter() override;
    void Exit() override;

private:
    engine::Task<void> Play();

    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<AdsHelper> adsHelper;
    std::shared_ptr<foundation::IAudioService> audioService;
    std::shared_ptr<screens::IScreenManager> screenManager;
};

} // namespace game
