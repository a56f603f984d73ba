#include "foundation/di/CorvaleInstaller.h"

#include "engine/anim/AnimAssets.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/TemplateAssets.h"
#include "engine/di/Lifetime.h"
#include "foundation/app/ApplicationServicesInstaller.h"
#include "foundation/app/Fps.h"
#include "foundation/app/NewObjectRegistration.h"
#include "foundation/assets/GameAssets.h"
#include "foundation/audio/AudioService.h"
#include "foundation/audio/SoundSetting.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/di/ContainerAdapter.h"
#include "foundation/di/ContainerWrapper.h"
#include "foundation/di/PrefabInstantiator.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/log/LogService.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "foundation/userdata/HandleLocalUserDataServices.h"
#include "platform/prefs/PreferenceStore.h"

namespace foundation::CorvaleInstaller {

using engine::di::Lifetime;

void RegisterCorvale(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform,
                     const UpperLayerInstallers& upperLayers) {
    // 1-2. Scoped: each scope resolves its own wrapper over its own resolver, and runs its own
    // adapter over its own lifecycle objects.
    builder.Register<ContainerWrapper>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<ContainerAdapter>(Lifetime::Scoped).AsImplementedInterfaces();
    // 3.
    SignalBusInstaller::RegisterSignalBus(builder);
    // 4. datatables::BlueprintsInstaller::RegisterBlueprints, handed in.
    if (upperLayers.RegisterBlueprints) upperLayers.RegisterBlueprints(builder);
    // 5. ScreenManagerInstaller::RegisterScreenManager, handed in by the screen framework.
    if (upperLayers.RegisterScreenManager) upperLayers.RegisterScreenManager(builder);
    // 6.
    ApplicationServicesInstaller::RegisterApplicationServices(builder, rootTransform);
    // 7. GameQueueActionInstaller::RegisterGameQueueActionService, handed in by the screen framework.
    if (upperLayers.RegisterGameQueueActionService) upperLayers.RegisterGameQueueActionService(builder);
    // 8. Loaded now: an absent asset fails the configuration of the project scope.
    builder.RegisterInstance(VuskConfig::Load()).AsSelf();
    // 9. Over the process's asset store, which learns to load and instantiate templates.
    builder.Register<GameAssets>(
               [] {
                   const auto& store = engine::AssetStore::Default();
                   engine::content::TemplateAssets::Install(store);
                   engine::anim::AnimAssets::Install(store);
                   engine::ui::Sprite::Install(*store);
                   engine::ui::Material::Install(*store);
                   return std::make_shared<GameAssets>(store);
               },
               Lifetime::Singleton)
        .AsImplementedInterfaces();
    // 10.
    builder.Register<ObjectPoolManager>(Lifetime::Singleton).AsSelf();
    // Scene objects for InstantiatePrefab and RegisterComponentInNewPrefabResource.
    builder.Register<PrefabInstantiator>(Lifetime::Singleton).AsImplementedInterfaces();
    // 11. The process's asset store learns to load clips. SoundSetting is registered by the
    //     local-data installer above this layer; a project built without one gets unsaved
    //     first-run settings rather than failing to start.
    builder.Register<AudioService>(
               [](engine::di::IObjectResolver& resolver) {
                   engine::AudioClip::InstallLoader(*engine::AssetStore::Default());
                   std::shared_ptr<SoundSetting> soundSetting;
                   if (!resolver.TryResolve(soundSetting)) soundSetting = std::make_shared<SoundSetting>();
                   return std::make_shared<AudioService>(resolver.Resolve<SignalBus>(), std::move(soundSetting),
                                                         resolver.Resolve<IGameAssets>(),
                                                         resolver.Resolve<ObjectPoolManager>(),
                                                         resolver.Resolve<ILogService>());
               },
               Lifetime::Singleton)
        .AsImplementedInterfaces();
    // 12.
    builder.Register<LogService>(Lifetime::Singleton).AsImplementedInterfaces();
    // 13. Over the device's preference store, opened on first use.
    builder.Register<platform::IPreferenceStore>([] { return platform::PreferenceStore::Default(); },
                                                 Lifetime::Singleton);
    builder.Register<HandleLocalUserDataServices>(Lifetime::Singleton).AsImplementedInterfaces();
    // 14. LoadImageHelper (the screen framework's), Singleton, as itself: handed in.
    if (upperLayers.RegisterLoadImageHelper) upperLayers.RegisterLoadImageHelper(builder);
    // 15.
    NewObjectRegistration::Register<Fps>(builder, rootTransform, "Fps", Lifetime::Singleton).AsSelf();
    // 16. So the overlay exists from the start.
    NewObjectRegistration::AutoResolve<Fps>(builder);
    // 17.
    SignalBusInstaller::DeclareSignal<UserDataLoadedSignal>(builder);
}

} // namespace foundation::CorvaleInstaller
