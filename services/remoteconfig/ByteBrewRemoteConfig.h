#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "foundation/di/IInitializable.h"
#include "services/remoteconfig/IInGameRemoteConfig.h"

#include <memory>
#include <string>

namespace platform {
class IByteBrewSdk;
}

namespace foundation {
class ILogService;
class SignalBus;
} // namespace foundation

namespace engine {
class Runtime;
}

namespace services {

// The remote values of the third analytics SDK. Once the SDK has started it announces every
// update through the signal, on the main thread. Reads hand the SDK the default as text and parse
// its answer invariantly; an answer that does not parse is logged and gives the caller's default.
class ByteBrewRemoteConfig final : public IInGameRemoteConfig,
                                   public foundation::IInitializable,
                                   public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, platform::IByteBrewSdk>;
    ByteBrewRemoteConfig(std::shared_ptr<foundation::SignalBus> signalBus,
                         std::shared_ptr<foundation::ILogService> logService,
                         std::shared_ptr<platform::IByteBrewSdk> byteBrew);

    void Initialize() override;
    void Dispose() override;

    bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }
    std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) override;
    bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) override;
    int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override;
    float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) override;

private:
    void OnRemoteConfigsUpdated();
    template <class T, class TryParse>
    T Read(const std::string& key, T defaultValue, const std::string& defaultText, TryParse tryParse);

    std::shared_ptr<foundation::SignalBus> signalBus_;
    std::shared_ptr<foundation::ILogService> logService_;
    std::shared_ptr<platform::IByteBrewSdk> byteBrew_;
    bool isConfigFetchedSucceed_ = false;
    engine::Lifespan lifespan;
};

} // namespace services
