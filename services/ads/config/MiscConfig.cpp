/*
 * Ties MiscConfig to the remote config: from Initialize until Dispose, each fetched signal calls
 * OnFetchRemoteConfig.
 */
#include "services/ads/config/MiscConfig.h"

#include "engine/types/RegisterType.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"

#include <utility>

namespace services {

MiscConfig::MiscConfig(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<IRemoteConfig> remoteConfig,
                       std::shared_ptr<RemoteConfigSetting> remoteConfigSetting)
    : signalBus(std::move(signalBus)), remoteConfig(std::move(remoteConfig)),
      remoteConfigSetting(std::move(remoteConfigSetting)) {}

void MiscConfig::Initialize() {
    // Initialize does not call the handler itself, so it first runs with the next signal. The
    // subscription is stored so that Dispose can end it.
    subscriptions.Add(signalBus->SubscribeScoped<RemoteConfigFetchedSucceededSignal>(
        foundation::SignalBus::Action::Bind(this, &MiscConfig::OnFetchRemoteConfig)));
}

void MiscConfig::Dispose() { subscriptions.EndAll(); }

ENGINE_REGISTER_TYPE(MiscConfig, "Vusk.Ads.") {
    module.Class<MiscConfig>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
}

} // namespace services
