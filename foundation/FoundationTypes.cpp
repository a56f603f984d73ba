#include "foundation/FoundationTypes.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/InjectableRegistry.h"
#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/app/ApplicationQuitSignal.h"
#include "foundation/app/DetectRotateOrientation.h"
#include "foundation/app/Fps.h"
#include "foundation/app/GameInfoComponent.h"
#include "foundation/app/MinimizeAppService.h"
#include "foundation/app/SwipeManager.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/assets/GameAssets.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/audio/AudioService.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/audio/SoundSetting.h"
#include "foundation/config/IGameConfig.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/di/ContainerAdapter.h"
#include "foundation/di/ContainerWrapper.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/IFixedTickable.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/ILateDisposable.h"
#include "foundation/di/ILateTickable.h"
#include "foundation/di/IPrefabInstantiator.h"
#include "foundation/di/ITickable.h"
#include "foundation/di/PrefabInstantiator.h"
#include "foundation/di/SceneScope.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/log/ILogService.h"
#include "foundation/log/LogService.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/pool/StartupPool.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/timeline/TimelineTypes.h"
#include "foundation/userdata/UserDataTypes.h"

namespace foundation {

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("foundation");

    module.Interface<IDependencyContainer>("IDependencyContainer", "Corvale.IDependencyContainer");
    module.Interface<IPrefabInstantiator>("IPrefabInstantiator", "Corvale.IPrefabInstantiator");
    module.Interface<IInitializable>("IInitializable", "Corvale.IInitializable");
    module.Interface<ITickable>("ITickable", "Corvale.ITickable");
    module.Interface<ILateTickable>("ILateTickable", "Corvale.ILateTickable");
    module.Interface<IFixedTickable>("IFixedTickable", "Corvale.IFixedTickable");
    module.Interface<ILateDisposable>("ILateDisposable", "Corvale.ILateDisposable");
    module.Class<ContainerWrapper>("ContainerWrapper", "Corvale.ContainerWrapper").Interface<IDependencyContainer>();
    module.Class<ContainerAdapter>("ContainerAdapter", "Corvale.ContainerAdapter")
        .Interface<engine::di::IStartable, engine::di::ITickable, engine::di::ILateTickable,
                   engine::di::IFixedTickable, engine::di::IDisposable>();
    module.Class<SceneScope>("SceneScope", "Corvale.SceneScope");
    module.Class<PrefabInstantiator>("PrefabInstantiator", "Corvale.PrefabInstantiator")
        .Interface<IPrefabInstantiator>()
        .Factory();

    module.Class<SignalBus>("SignalBus", "Corvale.SignalBus").Interface<ILateDisposable>();

    module.Interface<ILogService>("ILogService", "Corvale.ILogService");
    module.Class<LogService>("LogService", "Corvale.LogService").Interface<ILogService>().Factory();

    module.Interface<IGameAssets>("IGameAssets", "Corvale.IGameAssets");
    module.Class<GameAssets>("GameAssets", "Corvale.GameAssets").Interface<IGameAssets>();

    module.Class<ObjectPoolManager>("ObjectPoolManager", "Corvale.ObjectPoolManager");
    module.Class<ObjectPool>("ObjectPool", "Corvale.ObjectPool").Base<engine::Component>().Factory();
    engine::content::RegisterComponent<StartupPool>(module, "StartupPool", "Corvale.StartupPool")
        .Base<engine::Component>();

    module.Interface<IGameConfig>("IGameConfig", "Corvale.IGameConfig");
    module.Class<VuskConfig>("VuskConfig", "Corvale.VuskConfig").Factory();

    module.Class<UserDataLoadedSignal>("UserDataLoadedSignal", "Corvale.UserDataLoadedSignal").Factory();
    module.Class<ApplicationPauseSignal>("ApplicationPauseSignal", "Corvale.ApplicationPauseSignal").Factory();
    module.Class<ApplicationQuitSignal>("ApplicationQuitSignal", "Corvale.ApplicationQuitSignal").Factory();
    module.Class<UpdateTimeAfterFocusSignal>("UpdateTimeAfterFocusSignal", "Corvale.UpdateTimeAfterFocusSignal")
        .Factory();
    module.Class<MinimizeAppService>("MinimizeAppService", "Corvale.MinimizeAppService")
        .Base<engine::Component>()
        .Factory();
    module.Class<DetectRotateOrientation>("DetectRotateOrientation", "Corvale.DetectRotateOrientation")
        .Base<engine::Component>()
        .Factory();
    module.Class<Fps>("Fps", "Corvale.Fps").Base<engine::Component>().Factory();
    engine::content::RegisterComponent<GameInfoComponent>(module, "GameInfoComponent", "Corvale.GameInfoComponent").Base<engine::Component>();
    // Scenes may carry it, so documents know its settings.
    engine::content::RegisterComponent<SwipeManager>(module, "SwipeManager", "Corvale.SwipeManager")
        .Base<engine::Component>();

    engine::di::Injectable<ContainerWrapper>();
    engine::di::Injectable<ContainerAdapter>();
    engine::di::Injectable<SignalBus>();
    engine::di::Injectable<LogService>();
    engine::di::Injectable<GameAssets>();
    engine::di::Injectable<ObjectPoolManager>();
    engine::di::Injectable<PrefabInstantiator>();

    RegisterUserDataTypes(registry);

    // Timelines: the director helper and the track families.
    RegisterTimelineTypes(module);
    // Audio: the service under its interfaces for the composition root, and the sound settings.
    module.Interface<IAudioService>("IAudioService", "Corvale.IAudioService");
    module.Class<AudioService>("AudioService", "Corvale.AudioService")
        .Interface<IAudioService, IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<AudioService>();
    RegisterLocalData<SoundSetting>(registry, "foundation", "SoundSetting", "Corvale.SoundSetting");
}

} // namespace foundation
