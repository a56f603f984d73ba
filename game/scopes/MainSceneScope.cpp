#include "game/scopes/MainSceneScope.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/Lifetime.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AudioHelper.h"
#include "game/helpers/VfxManager.h"
#include "game/input/PlayerInputController.h"
#include "game/input/PlayerInputManager.h"
#include "game/level/GameRemoteConfig.h"
#include "game/level/LevelManager.h"
#include "game/scopes/TestSceneScope.h"
#include "template/controllers/QentroLevelDataController.h"

namespace game {

void MainSceneScope::Configure(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    SceneScope::Configure(builder);
    // Not yet here, registered where they stand in this order once they land:
    // - NoInternetService, under its interfaces and itself, before the level manager: registered
    //   once the state machine lands;
    builder.Register<LevelManager>(Lifetime::Singleton).AsSelf();
    // --- the effect spawner (touch input's issue) ---
    builder.Register<VfxManager>(Lifetime::Singleton).AsSelf();
    // ---
    builder.Register<AudioHelper>(Lifetime::Singleton).AsSelf();
    // - AdsHelper, as itself; TransitionPopupPresenter, as itself, and the TransitionPopupView
    //   found in the scene: registered once the state machine lands;
    RegisterComponentInHierarchy<PlayerInputController>(builder);
    builder.Register<PlayerInputManager>(Lifetime::Singleton).AsSelf();
    // - GameStateMachine, under its interfaces and itself, with one instance of each state type:
    //   registered once the state machine lands;
    // - the decor module (RoomDecorScope::RegisterModule): registered with decor mode.
}

ENGINE_REGISTER_TYPE(MainSceneScope, "Lumbrix.") {
    engine::content::RegisterComponent<MainSceneScope>(module, names).Base<foundation::SceneScope>();
}

ENGINE_REGISTER_TYPE(TestSceneScope, "Lumbrix.") {
    engine::content::RegisterComponent<TestSceneScope>(module, names).Base<MainSceneScope>();
}

} // namespace game
