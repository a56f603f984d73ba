#pragma once

#include "foundation/di/SceneScope.h"

#include <functional>

namespace game {

// The main scene's scope, where the game loop lives: the level manager, the helpers and the
// touch input, all singletons of the scene.
class MainSceneScope : public foundation::SceneScope {
public:
    // The main scene's registrations of the layers above the game, which the game cannot call
    // itself: the composition root (the runner, the test kit) hands them in before the scene
    // loads, and each runs at its step. An empty one is skipped.
    struct UpperLayerInstallers {
        // Step 12, last: the decor module, which binds the game's IDecorModeManager.
        std::function<void(engine::di::ContainerBuilder&)> RegisterDecorModule;
    };
    static void SetUpperLayerInstallers(UpperLayerInstallers installers);
    static const UpperLayerInstallers& GetUpperLayerInstallers();
    // None handed in (tests' GlobalsGuard).
    static void ResetUpperLayerInstallers();

protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

private:
    BOOST_DESCRIBE_CLASS(MainSceneScope, (foundation::SceneScope), (), (), ())
};

} // namespace game
