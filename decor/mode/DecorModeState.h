#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "template/statemachine/IState.h"

#include <cstdint>
#include <memory>

namespace engine {
class SceneObject;
}
namespace foundation {
class IDependencyContainer;
class IGameAssets;
} // namespace foundation
namespace screens {
class IScreenManager;
}

namespace decor {

class DecorScreenHelper;

// The game state of decor mode: it owns the decor world from its entry to its exit. A world that
// cannot be loaded or made is logged and leaves through decor mode's exit action, back to pre-play.
class DecorModeState : public game_template::IState {
public:
    static constexpr const char* WorldKey = "DecorWorld";

    using Dependencies = engine::di::Deps<foundation::IGameAssets, screens::IScreenManager, DecorScreenHelper,
                                          foundation::IDependencyContainer>;
    DecorModeState(std::shared_ptr<foundation::IGameAssets> gameAssets, std::shared_ptr<screens::IScreenManager> screenManager,
                   std::shared_ptr<DecorScreenHelper> decorScreenHelper,
                   std::shared_ptr<foundation::IDependencyContainer> container);

    // Runs on by itself: time back to normal, the world loaded, made and bound, the canvas in overlay.
    void Enter() override;
    // The world destroyed.
    void Exit() override;

    engine::SceneObject* World() const { return world.TryGet(); }

private:
    engine::Task<void> LoadWorld();

    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<DecorScreenHelper> decorScreenHelper;
    std::shared_ptr<foundation::IDependencyContainer> container;
    engine::Ref<engine::SceneObject> world;
    // Raised by every entry and exit: a load that finds it changed was overtaken.
    std::uint64_t visit = 0;
    // Gone with the state: a load that finishes after its scene's container does nothing.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace decor
