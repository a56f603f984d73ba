/*
 * Fills the container with the template's services by calling one installer after another and
 * adding singleton bindings of its own. RegisterQentro is the entry point: it runs numbered steps
 * and passes through RegisterQentroThirdPartyServices and RegisterQentroServices on the way.
 * Factories given as lambdas run later, when the container builds the object, so what they resolve
 * may be registered after them. Type lookups through reflection, by contrast, run during
 * registration and see the types known at that moment.
 */
#include "template/QentroInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/content/Document.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/di/ContainerUtils.h"
#include "foundation/extensions/ReflectionExtensions.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/analytics/IByteBrewSdk.h"
#include "platform/analytics/IFirebaseAnalytics.h"
#include "platform/attribution/IAdjustSdk.h"
#include "services/ads/AdServiceInstaller.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/trackers/AdjustTracker.h"
#include "services/analytics/trackers/ByteBrewTracker.h"
#include "services/analytics/trackers/FirebaseAnalyticTracker.h"
#include "services/remoteconfig/RemoteConfigInstaller.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "template/ads/CollapsibleMrecInstaller.h"
#include "template/ads/QentroAdsInstaller.h"
#include "template/analytics/IAnalyticEventFactory.h"
#include "template/adsound/QentroHandleSoundWhenOpenAdsServices.h"
#include "template/animation/QentroAnimationHelper.h"
#include "template/animation/QentroButtonExperienceHelper.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/breakads/BreakAdsViewHelper.h"
#include "template/cheat/OrvaneCheatInstaller.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/config/QentroFeatureConfig.h"
#include "template/connectivity/InternetService.h"
#include "template/deeplinks/DeepLinkServiceInstaller.h"
#include "template/notifications/NotificationServiceInstaller.h"
#include "template/permissions/PermissionServiceInstaller.h"
#include "template/screenshow/IQentroScreenShow.h"
#include "template/screenshow/QentroScreenShowServices.h"
#include "template/signals/QentroSignalInstaller.h"
#include "template/smallservices/LockInputService.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template/smallservices/QentroVFXSpawnService.h"
#include "template/smallservices/QentroVibrationService.h"
#include "template/smallservices/StoreRating.h"
#include "template/toast/ToastController.h"
#include "template/userdata/QentroLocalDataInstaller.h"
#include "template/utilities/GameAssetUtil.h"

namespace game_template {

namespace QentroThirdPartyInstaller {

// The signal bus, the log service and the SDK interfaces that the trackers ask for are not bound
// by name in this function; the container needs them by the time a tracker is built. Step 5 looks
// up its type while this runs, so the game's factory type has to be in the type registry before
// the call.
void RegisterQentroThirdPartyServices(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    // 1.
    services::AdServiceInstaller::RegisterAdService(builder);
    // 2.
    services::AnalyticServiceInstaller::RegisterAnalyticService(builder);
    // 3.
    services::RemoteConfigInstaller::RegisterRemoteConfig(builder);
    // 4. The settings assets. Loading the remote-config asset seeds its ad keys.
    // Through its own load, which rebuilds its dictionaries (MREC ids, capping times) after reading.
    builder.Register<services::ThirdPartiesConfig>([] { return services::ThirdPartiesConfig::Load(); },
                                                    Lifetime::Singleton)
        .AsSelf();
    // The load, and with it the seeding of the ad keys, happens when the container first builds
    // this setting, not while the registrations run.
    builder.Register<services::RemoteConfigSetting>([] { return services::RemoteConfigSetting::Load(); },
                                                     Lifetime::Singleton)
        .AsSelf();
    // This asset goes through the shared resource helper, by path, unlike the two above, which
    // call their own Load.
    foundation::ContainerExtensions::RegisterResource<GameFeaturesSetting>(builder, GameFeaturesSetting::ResourcePath,
                                                                           Lifetime::Singleton)
        .AsSelf();
    // 5. The one analytics-event factory of the program.
    builder.Register(foundation::ReflectionExtensions::GetSingleDerivedType(engine::TypeKey::Of<IAnalyticEventFactory>()),
                     Lifetime::Singleton)
        .AsImplementedInterfaces();
    // 6. The trackers, each with its customisation, taken when it is built: the factory's for
    // Firebase and ByteBrew; for Adjust the game's token table when it registered one.
    builder.Register<services::FirebaseAnalyticTracker>(
        [](engine::di::IObjectResolver& resolver) {
            // Asking for the event factory makes the container build it before the tracker. The
            // customisation is fetched this one time, so a different object returned by the
            // factory later does not reach this singleton.
            return std::make_shared<services::FirebaseAnalyticTracker>(
                resolver.Resolve<foundation::SignalBus>(), resolver.Resolve<services::AnalyticConfig>(),
                resolver.Resolve<IAnalyticEventFactory>()->FireBaseAnalyticsEventCustomizationConfig(),
                resolver.Resolve<platform::IFirebaseAnalytics>());
        },
        Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.Register<services::ByteBrewTracker>(
        [](engine::di::IObjectResolver& resolver) {
            // Built like the Firebase tracker but from the factory's ByteBrew customisation, so
            // keys changed for one do not affect the other unless the factory returns the same
            // object for both.
            return std::make_shared<services::ByteBrewTracker>(
                resolver.Resolve<foundation::SignalBus>(), resolver.Resolve<services::AnalyticConfig>(),
                resolver.Resolve<IAnalyticEventFactory>()->ByteBrewAnalyticsEventCustomizationConfig(),
                resolver.Resolve<platform::IByteBrewSdk>());
        },
        Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.Register<services::AdjustTracker>(
        [](engine::di::IObjectResolver& resolver) {
            // The token table is optional and is looked up when the tracker is built, so a game
            // may register it after RegisterQentro has run.
            std::shared_ptr<services::AnalyticsEventCustomizationConfig> tokens;
            // With no table registered the tracker gets an empty one in place of a null pointer.
            if (!resolver.TryResolve(tokens)) tokens = std::make_shared<services::AnalyticsEventCustomizationConfig>();
            return std::make_shared<services::AdjustTracker>(
                resolver.Resolve<foundation::ILogService>(), resolver.Resolve<foundation::SignalBus>(),
                resolver.Resolve<services::AnalyticConfig>(), std::move(tokens), resolver.Resolve<platform::IAdjustSdk>());
        },
        Lifetime::Singleton)
        .AsImplementedInterfaces();
}

} // namespace QentroThirdPartyInstaller

namespace QentroServicesInstaller {

namespace {
// A new instance of the toast's template under the root transform, injected, made at first use.
void RegisterToast(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform, const std::string& key) {
    // A Ref made from null and a Ref whose transform was destroyed both test false. This flag
    // tells them apart: null from the start means a toast without a parent, while a root lost
    // before first use is an error.
    const bool hasRoot = rootTransform != nullptr;
    // The factory runs after this function has returned, so it keeps its own copy of the key, and
    // a Ref that can notice the root's destruction where a raw pointer could not.
    builder.Register<ToastController>(
        [root = engine::Ref<engine::Transform>(rootTransform), hasRoot, key](engine::di::IObjectResolver& resolver) {
            // Checked before anything is loaded or instantiated, so this failure leaves no toast
            // object behind.
            if (hasRoot && !root) throw engine::InvalidOperationException("ToastController: the root transform has been destroyed.");
            const engine::content::Prototype prototype = engine::content::LoadDocument(key);
            auto instantiator = foundation::ContainerExtensions::GetPrefabInstantiator(resolver, "ToastController");
            engine::SceneObject* object = instantiator->InstantiatePrefab(*prototype.Root(), resolver);
            if (hasRoot) object->GetTransform()->SetParent(root.TryGet(), false);
            auto* toast = object->GetComponent<ToastController>();
            // A template without the component would leave a stray object in the scene, so the new
            // object is destroyed before the exception is thrown.
            if (toast == nullptr) {
                engine::Object::DestroyImmediate(object);
                throw engine::InvalidOperationException(key + " has no component ToastController.");
            }
            // The aliasing constructor shares ownership with the component's existing control
            // block and merely points at it as a ToastController. A shared_ptr made from the raw
            // pointer would count separately and delete the component a second time.
            return std::shared_ptr<ToastController>(toast->shared_from_this(), toast);
        },
        engine::di::Lifetime::Singleton)
        .AsSelf();
}
} // namespace

// The root transform may be null; it and the toast's key matter to step 11 alone. The key is not
// checked here, so a wrong one shows up when the toast is first resolved. How a service is bound
// decides how it can be asked for: by interface, by its own class, or both ways, as with
// QentroFeatureConfig.
void RegisterQentroServices(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform,
                            const std::string& toastTemplate) {
    using engine::di::Lifetime;
    // 1.
    foundation::ContainerExtensions::AsInterfacesAndSelf(builder.Register<QentroFeatureConfig>(Lifetime::Singleton));
    // 2.
    builder.Register<QentroSoundServices>(Lifetime::Singleton).AsSelf();
    // 3.
    builder.Register<InternetService>(Lifetime::Singleton).AsImplementedInterfaces();
    // 4.
    builder.Register<QentroScreenShowServices>(Lifetime::Singleton).AsImplementedInterfaces();
    // 5. Every concrete screen-show hook, in registry order.
    for (const engine::TypeKey hook :
         foundation::ReflectionExtensions::GetDerivedTypes(engine::TypeKey::Of<IQentroScreenShow>())) {
        // A new hook class needs no edit here, provided its type is registered before this runs.
        // The hooks share the IQentroScreenShow interface, so they are bound side by side and do
        // not replace one another by name.
        builder.Register(hook, Lifetime::Singleton).AsImplementedInterfaces();
    }
    // 6.
    builder.Register<QentroFlyingAnimationController>(Lifetime::Singleton).AsSelf();
    // 7.
    builder.Register<GameAssetUtil>(Lifetime::Singleton).AsSelf();
    // 8.
    builder.Register<QentroVibrationService>(Lifetime::Singleton).AsImplementedInterfaces();
    // 9. As itself only: nothing resolves it, so it is never made and never subscribes.
    builder.Register<QentroHandleSoundWhenOpenAdsServices>(Lifetime::Singleton).AsSelf();
    // 10.
    builder.Register<QentroVFXSpawnService>(Lifetime::Singleton).AsSelf();
    // 11.
    RegisterToast(builder, rootTransform, toastTemplate);
    // 12.
    builder.Register<QentroButtonExperienceHelper>(Lifetime::Singleton).AsImplementedInterfaces();
}

} // namespace QentroServicesInstaller

namespace QentroInstaller {

// Step 1 acts at once on the current runtime and is skipped when there is none; the later steps
// hand the builder on or add bindings to it. Steps 3 and 9 test their std::function first because
// calling an empty one throws std::bad_function_call. Both run during this call and upperLayers is
// not kept, so a temporary will do. The root transform goes to steps 8 and 17, the toast's key to
// step 8.
void RegisterQentro(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform,
                    const std::string& toastTemplate, const UpperLayerInstallers& upperLayers) {
    // 1.
    if (auto* runtime = engine::Runtime::Current()) runtime->SetTargetFrameRate(60);
    // 2.
    builder.Register<QentroAnimationHelper>(engine::di::Lifetime::Singleton).AsSelf();
    // 3. The collection-item helper, as itself.
    if (upperLayers.RegisterCollectionItemViewHelper) upperLayers.RegisterCollectionItemViewHelper(builder);
    // 4. A game's subclass of the break-ads helper replaces it (the first in registry order).
    foundation::ContainerUtils::RegisterFromDerivedType<BreakAdsViewHelper>(builder, engine::di::Lifetime::Singleton);
    // 5.
    QentroAdsInstaller::RegisterQentroAdsService(builder);
    // 6.
    QentroThirdPartyInstaller::RegisterQentroThirdPartyServices(builder);
    // 7.
    QentroLocalDataInstaller::RegisterQentroLocalData(builder);
    // 8.
    QentroServicesInstaller::RegisterQentroServices(builder, rootTransform, toastTemplate);
    // 9. QentroDailyRewardInstaller::RegisterDailyReward, handed in by the template screens.
    if (upperLayers.RegisterDailyReward) upperLayers.RegisterDailyReward(builder);
    // 10.
    NotificationServiceInstaller::RegisterNotificationService(builder);
    // 11.
    StoreRatingServiceInstaller::RegisterStoreRatingService(builder);
    // 12.
    PermissionServiceInstaller::RegisterPermissionService(builder);
    // 13.
    DeepLinkServiceInstaller::RegisterDeepLinkService(builder);
    // 14.
    QentroSignalInstaller::DeclareQentroSignals(builder);
    // 15.
    OrvaneCheatInstaller::RegisterCheatView(builder);
    // 16.
    foundation::ContainerExtensions::AsInterfacesAndSelf(
        builder.Register<LockInputService>(engine::di::Lifetime::Singleton));
    // 17.
    CollapsibleMrecInstaller::RegisterCollapsibleMREC(builder, rootTransform);
}

} // namespace QentroInstaller

} // namespace game_template
