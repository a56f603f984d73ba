#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/signals/SignalBus.h"

#include <memory>
#include <string>

namespace screens {

// Holds the name of the current scene, written by the loading screen before each scene change
// and read wherever a screen id is formed. Empty before the first change.
class SceneDirector {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::IGameAssets>;

    SceneDirector(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::IGameAssets> gameAssets)
        : signalBus_(std::move(signalBus)), GameAssets(std::move(gameAssets)) {}
    virtual ~SceneDirector() = default;

    static std::string CurrentSceneName;

private:
    std::shared_ptr<foundation::SignalBus> signalBus_;

protected:
    std::shared_ptr<foundation::IGameAssets> GameAssets;
};

} // namespace screens
