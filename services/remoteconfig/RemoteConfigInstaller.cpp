/*
 * Binds both remote-config providers as singletons, with the Firebase one answering for
 * IRemoteConfig.
 */
#include "services/remoteconfig/RemoteConfigInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/analytics/IByteBrewSdk.h"
#include "platform/remoteconfig/IFirebaseRemoteConfig.h"
#include "services/remoteconfig/ByteBrewRemoteConfig.h"
#include "services/remoteconfig/FirebaseRemoteConfigMobile.h"
#include "services/remoteconfig/RemoteConfigSetting.h"

namespace services::RemoteConfigInstaller {

void RegisterRemoteConfig(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    builder.Register<FirebaseRemoteConfigMobile>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    // Naming the interfaces one by one keeps this provider from also claiming IRemoteConfig, which
    // would leave that interface with two registrations. It cannot be resolved by its own class
    // here either.
    builder.Register<ByteBrewRemoteConfig>(Lifetime::Singleton)
        .As(engine::TypeKey::Of<foundation::IInitializable>())
        .As(engine::TypeKey::Of<IInGameRemoteConfig>());
}

} // namespace services::RemoteConfigInstaller
