/*
 * Fills the container with factories for the local implementations of the SDK and device
 * interfaces. Each factory captures just what its class's constructor takes: the runtime, the
 * journal, both or neither. The journal itself goes in as a ready instance, so whoever resolves it
 * reads the same object the SDKs were given.
 */
#include "platform/LocalDeviceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/runtime/Runtime.h"
#include "platform/ads/LocalMaxSdk.h"
#include "platform/ads/LocalMobileAds.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/analytics/LocalFirebaseAnalytics.h"
#include "platform/attribution/LocalAdjustSdk.h"
#include "platform/consent/LocalConsentSdk.h"
#include "platform/deeplinks/LocalDeepLinks.h"
#include "platform/names/LocalNameGenerator.h"
#include "platform/device/LocalHaptics.h"
#include "platform/device/LocalReachability.h"
#include "platform/device/LocalStoreReview.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/permissions/LocalPermissions.h"
#include "platform/remoteconfig/LocalFirebaseRemoteConfig.h"

#include <utility>

namespace platform::LocalDeviceInstaller {

namespace {
// Interface and Local are named by the caller, while Make is deduced from the lambda, whose type
// can't be written out.
template <class Interface, class Local, class Make>
void RegisterStandIn(engine::di::ContainerBuilder& builder, Make make) {
    // One registration carries both keys, so resolving IMaxSdk or LocalMaxSdk gives the same
    // object; two registrations would give two objects with separate state. The word "template" is
    // needed because the type before As depends on Local.
    builder.Register<Local>(std::move(make), engine::di::Lifetime::Singleton).template As<Interface>().AsSelf();
}
} // namespace

void RegisterLocalDevice(engine::di::ContainerBuilder& builder, engine::Runtime& runtime,
                         std::shared_ptr<SdkJournal> journal) {
    // The factories run after this function has returned, so they copy this pointer; it stays
    // valid as long as the runtime does.
    engine::Runtime* rt = &runtime;
    builder.RegisterInstance(journal).AsSelf();
    RegisterStandIn<IMaxSdk, LocalMaxSdk>(builder, [rt] { return std::make_shared<LocalMaxSdk>(*rt); });
    RegisterStandIn<IMobileAdsSdk, LocalMobileAds>(builder, [rt] { return std::make_shared<LocalMobileAds>(*rt); });
    RegisterStandIn<IConsentSdk, LocalConsentSdk>(builder, [rt] { return std::make_shared<LocalConsentSdk>(*rt); });
    // Capturing the shared_ptr by value keeps the journal alive for as long as the factory exists.
    RegisterStandIn<IFirebaseAnalytics, LocalFirebaseAnalytics>(
        builder, [journal] { return std::make_shared<LocalFirebaseAnalytics>(journal); });
    RegisterStandIn<IFirebaseRemoteConfig, LocalFirebaseRemoteConfig>(
        builder, [rt] { return std::make_shared<LocalFirebaseRemoteConfig>(*rt); });
    RegisterStandIn<IByteBrewSdk, LocalByteBrewSdk>(
        builder, [rt, journal] { return std::make_shared<LocalByteBrewSdk>(*rt, journal); });
    RegisterStandIn<IAdjustSdk, LocalAdjustSdk>(
        builder, [rt, journal] { return std::make_shared<LocalAdjustSdk>(*rt, journal); });
    // Needs neither runtime nor journal, so the factory captures nothing.
    RegisterStandIn<IReachability, LocalReachability>(builder, [] { return std::make_shared<LocalReachability>(); });
    RegisterStandIn<IHaptics, LocalHaptics>(builder, [] { return std::make_shared<LocalHaptics>(); });
    RegisterStandIn<IStoreReview, LocalStoreReview>(builder, [rt] { return std::make_shared<LocalStoreReview>(*rt); });
    RegisterStandIn<INotificationCenter, LocalNotificationCenter>(
        builder, [] { return std::make_shared<LocalNotificationCenter>(); });
    RegisterStandIn<IPermissions, LocalPermissions>(builder, [rt] { return std::make_shared<LocalPermissions>(*rt); });
    RegisterStandIn<IDeepLinks, LocalDeepLinks>(builder, [rt] { return std::make_shared<LocalDeepLinks>(*rt); });
    RegisterStandIn<INameGenerator, LocalNameGenerator>(builder, [] { return std::make_shared<LocalNameGenerator>(); });
}

} // namespace platform::LocalDeviceInstaller
