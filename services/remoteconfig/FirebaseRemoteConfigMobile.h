#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "services/remoteconfig/IRemoteConfig.h"

#include <memory>
#include <string>

namespace platform {
class IFirebaseRemoteConfig;
}

namespace foundation {
class ILogService;
class SignalBus;
} // namespace foundation

namespace services {

class RemoteConfigSetting;

// The remote configuration read from the Firebase back-end: dependency check, one fetch at start
// (retried every FirebaseReloadInterval seconds after a faulted one), activation, then the signal.
// Reads give the caller's default until the first activation. Everything after an SDK answer runs
// on the main thread; disposing ends the fetch chain and its retries.
class FirebaseRemoteConfigMobile final : public IRemoteConfig,
                                         public foundation::IInitializable,
                                         public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService, foundation::SignalBus, RemoteConfigSetting,
                                          platform::IFirebaseRemoteConfig>;
    FirebaseRemoteConfigMobile(std::shared_ptr<foundation::ILogService> logService,
                               std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<RemoteConfigSetting> remoteConfigSetting,
                               std::shared_ptr<platform::IFirebaseRemoteConfig> remoteConfig);

    void Initialize() override;
    void Dispose() override;

    bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }
    std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) override;
    bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) override;
    int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override;
    float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) override;

    bool HasKey(const std::string& key) const;
    engine::Task<void> FetchDataAsync();
    engine::Task<void> ReloadDataAsync();

private:
    engine::Task<void> InitFirebase();
    // On the main thread, with the ended fetch task.
    engine::Task<void> FetchComplete(const engine::Task<void>& fetchTask);
    void Log(const std::string& line);

    std::shared_ptr<foundation::ILogService> logService_;
    std::shared_ptr<foundation::SignalBus> signalBus_;
    std::shared_ptr<RemoteConfigSetting> remoteConfigSetting_;
    std::shared_ptr<platform::IFirebaseRemoteConfig> remoteConfig_;
    bool isConfigFetchedSucceed_ = false;
    engine::Lifespan lifespan;
};

} // namespace services
