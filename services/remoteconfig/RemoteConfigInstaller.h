#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace services::RemoteConfigInstaller {

// The Firebase provider as IRemoteConfig (and every interface it has), the ByteBrew provider
// beside it under IInitializable and IInGameRemoteConfig only. The setting asset, the SDKs and
// the signal are registered by the composition root.
void RegisterRemoteConfig(engine::di::ContainerBuilder& builder);

} // namespace services::RemoteConfigInstaller
