/*
 * Fills the main scene's container on top of the base scene scope's registrations, and keeps one
 * program-wide set of hooks through which higher layers add theirs. Configure reads the hooks as
 * its last step, so they must be set before the scene's container is built; setting them later
 * changes nothing in a container already configured. The test scene's scope inherits the same
 * Configure and has its type registered here too.
 */
#include "game/scopes/MainSceneScope.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/Lifetime.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "game/connectivity/NoInternetService.h"
#include "game/helpers/AdsHelper.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AudioHelper.h"
#include "game/helpers/VfxManager.h"
#include "game/input/PlayerInputController.h"
#include "game/input/PlayerInputManager.h"
#include "game/level/GameRemoteConfig.h"
#include "game/level/LevelManager.h"
#include "game/popups/TransitionPopupPresenter.h"
#include "game/popups/TransitionPopupView.h"
#include "game/scopes/TestSceneScope.h"
#include "game/states/GameStateMachine.h"
#include "game/states/GameStates.h"
#include "screens/manager/IScreenManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/connectivity/IInternetService.h"
#include "template/controllers/QentroLevelDataController.h"

#include <utility>

namespace game {

namespace {
// The function-local static is built on first use, so a caller that runs during static
// initialisation still finds a constructed object.
MainSceneScope::UpperLayerInstallers& UpperLayers() {
    static MainSceneScope::UpperLayerInstallers installers;
    return installers;
}
} // namespace

// Replaces the whole set: a hook left empty in the argument also drops the one handed in before.
void MainSceneScope::SetUpperLayerInstallers(UpperLayerInstallers installers) { UpperLayers() = std::move(installers); }

const MainSceneScope::UpperLayerInstallers& MainSceneScope::GetUpperLayerInstallers() { return UpperLayers(); }

void MainSceneScope::ResetUpperLayerInstallers() { UpperLayers() = {}; }

void MainSceneScope::Configure(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    SceneScope::Configure(builder);
    foundation::ContainerExtensions::AsInterfacesAndSelf(builder.Register<NoInternetService>(Lifetime::Singleton));
    builder.Register<LevelManager>(Lifetime::Singleton).AsSelf();
    builder.Register<VfxManager>(Lifetime::Singleton).AsSelf();
    builder.Register<AudioHelper>(Lifetime::Singleton).AsSelf();
    builder.Register<AdsHelper>(Lifetime::Singleton).AsSelf();
    builder.Register<TransitionPopupPresenter>(Lifetime::Singleton).AsSelf();
    RegisterComponentInHierarchy<TransitionPopupView>(builder);
    RegisterComponentInHierarchy<PlayerInputController>(builder);
    builder.Register<PlayerInputManager>(Lifetime::Singleton).AsSelf();
    // The interfaces matter as much as the class here: CheatCanvas resolves the machine as
    // IStateMachine, and Initialize is reached through IInitializable.
    foundation::ContainerExtensions::AsInterfacesAndSelf(builder.Register<GameStateMachine>(Lifetime::Singleton));
    RegisterEachState(builder);
    // An empty std::function tests false, so the step is skipped; calling it would throw
    // std::bad_function_call. The hook gets this same builder, so what it registers joins the
    // game's own singletons in one container.
    if (const auto& decor = UpperLayers().RegisterDecorModule) decor(builder);
}

ENGINE_REGISTER_TYPE(MainSceneScope, "Lumbrix.") {
    engine::content::RegisterComponent<MainSceneScope>(module, names).Base<foundation::SceneScope>();
}

// TestSceneScope overrides nothing, so a scene that uses it runs the Configure above, decor hook
// included.
ENGINE_REGISTER_TYPE(TestSceneScope, "Lumbrix.") {
    engine::content::RegisterComponent<TestSceneScope>(module, names).Base<MainSceneScope>();
}

} // namespace game
