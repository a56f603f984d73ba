/*
 * Registers the decor module's services, each as a singleton, so that whatever resolves them from
 * the container shares one instance. The sharing carries state: DecorModeState must resolve the
 * same DecorModeManager that was given the exit action, or a failed world load would find no
 * action to run.
 */
#include "decor/mode/RoomDecorScope.h"

#include "decor/ads/DecorAdsHelper.h"
#include "decor/ads/DecorAdsPlacement.h"
#include "decor/data/RoomDecorLocalDataController.h"
#include "decor/mode/DecorModeManager.h"
#include "decor/mode/DecorScreenHelper.h"
#include "decor/vfx/DecorVfxManager.h"
#include "decor/ads/DecorAdsPlacement.h"
#include "decor/ads/IDecorAdsHelper.h"
#include "decor/data/RoomDecorLocalDataController.h"
#include "decor/vfx/DecorVfxManager.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/toast/ToastController.h"
#include "screens/manager/IScreenManager.h"
#include "template/statemachine/IStateMachine.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"

namespace decor::RoomDecorScope {

void RegisterModule(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    builder.Register<RoomDecorLocalDataController>(Lifetime::Singleton).AsSelf();
    builder.Register<DecorVfxManager>(Lifetime::Singleton).AsSelf();
    // Also as the game's IDecorModeManager: the HUD and pre-play reach decor mode through it.
    builder.Register<DecorModeManager>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    // The interface is needed besides the class itself, because the room screen's presenter asks
    // for IDecorAdsHelper.
    builder.Register<DecorAdsHelper>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    // Consumers ask for this concrete class, so a game's renamed placements have to be supplied
    // under the same type.
    builder.Register<DecorAdsPlacement>(Lifetime::Singleton).AsSelf();
    builder.Register<DecorScreenHelper>(Lifetime::Singleton).AsSelf();
}

} // namespace decor::RoomDecorScope
