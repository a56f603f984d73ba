/*
 * Keeps a public flag that OnFetchRemoteConfig raises, so other code can tell whether it may count
 * on fetched values, and holds the services and subscriptions the object works with.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigSetting.h"

#include <memory>

namespace services {

// Notes that remote values have arrived.
class MiscConfig : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, IRemoteConfig, RemoteConfigSetting>;

    MiscConfig(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<IRemoteConfig> remoteConfig,
               std::shared_ptr<RemoteConfigSetting> remoteConfigSetting);

    void Initialize() override;
    void Dispose() override;
    void InitDefaultValue() {}
    // Only ever raises the flag, so a repeated call changes nothing.
    void OnFetchRemoteConfig() { IsFetchSucceeded = true; }

    bool IsFetchSucceeded = false;

private:
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<RemoteConfigSetting> remoteConfigSetting;
    // Declared last, so it is destroyed first, while the signal bus pointer above is still held.
    engine::Subscriptions subscriptions;
};

} // namespace services
