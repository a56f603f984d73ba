/*
 * Loads the decor world's template on entry, instantiates it through the container and destroys
 * the instance on exit. Enter does not wait for LoadWorld, so an exit or another entry can come
 * while the asset loads; the visit number and the alive token let the resumed coroutine notice. A
 * failed load ends in the exit action kept by DecorModeManager, a good one in the controller's
 * BindData.
 */
#include "decor/mode/DecorModeState.h"

#include "decor/mode/DecorModeManager.h"
#include "decor/mode/DecorScreenHelper.h"
#include "decor/world/DecorController.h"
#include "engine/content/Prototype.h"
#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IDependencyContainer.h"
#include "screens/manager/IScreenManager.h"

#include <exception>
#include <string>
#include <utility>

namespace decor {

DecorModeState::DecorModeState(std::shared_ptr<foundation::IGameAssets> gameAssets,
                               std::shared_ptr<screens::IScreenManager> screenManager,
                               std::shared_ptr<DecorScreenHelper> decorScreenHelper,
                               std::shared_ptr<foundation::IDependencyContainer> container)
    : gameAssets(std::move(gameAssets)), screenManager(std::move(screenManager)),
      decorScreenHelper(std::move(decorScreenHelper)), container(std::move(container)) {}

void DecorModeState::Enter() { LoadWorld().Forget(); }

engine::Task<void> DecorModeState::LoadWorld() {
    // Taken before the first suspension: the state may be gone after it, and this local copy can
    // be asked without touching a member.
    const std::weak_ptr<int> standing = alive;
    const std::uint64_t mine = ++visit;
    engine::Time::SetTimeScale(1.0f);
    DecorController* controller = nullptr;
    try {
        const auto handle = gameAssets->LoadAssetAsync<engine::content::Prototype>(WorldKey, true, "");
        if (handle.IsEmpty()) throw engine::InvalidOperationException(std::string("The template '") + WorldKey + "' cannot be loaded.");
        const std::shared_ptr<engine::content::Prototype> prototype = co_await handle.Task();
        // expired() comes first, so that `visit` is read only while the state exists. If entry
        // made it 1 and exit 2, the load holding 1 stops here, before making a world that no exit
        // would destroy.
        if (standing.expired() || mine != visit) co_return;
        if (prototype == nullptr || prototype->Root() == nullptr) {
            throw engine::InvalidOperationException(std::string("The template '") + WorldKey + "' is empty.");
        }
        engine::SceneObject* instance = container->InstantiatePrefab(*prototype->Root());
        controller = instance != nullptr ? instance->GetComponent<DecorController>() : nullptr;
        if (controller == nullptr) {
            // Exit destroys only what `world` holds, and this instance is not stored there yet, so
            // it has to go here.
            if (instance != nullptr) engine::Object::Destroy(instance);
            throw engine::InvalidOperationException(std::string("The template '") + WorldKey + "' has no DecorController.");
        }
        world = instance;
    } catch (const std::exception& failure) {
        // Without a world there is nothing to do and no way out but the exit action.
        engine::Log::Exception(failure);
        // An overtaken load can fail too; running the exit action then would pull the player out
        // of whatever came next.
        if (standing.expired() || mine != visit) co_return;
        if (auto manager = container->Resolve<DecorModeManager>()) manager->ExitDecorState();
        co_return;
    }
    controller->BindData();
    decorScreenHelper->ChangeCanvasSpace(engine::ui::RenderMode::ScreenSpaceOverlay);
}

void DecorModeState::Exit() {
    // Raised even when there is no world yet: that is how a load still waiting learns that it was
    // overtaken.
    ++visit;
    if (world) engine::Object::Destroy(world.Get());
    world = nullptr;
}

ENGINE_REGISTER_TYPE(DecorModeState, "Lumbrix.Decor.") {
    module.Class<DecorModeState>(names).Interface<game_template::IState>();
    engine::di::Injectable<DecorModeState>();
}

} // namespace decor
