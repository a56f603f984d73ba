#include "services/remoteconfig/ByteBrewRemoteConfig.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/analytics/IByteBrewSdk.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"

namespace services {

ByteBrewRemoteConfig::ByteBrewRemoteConfig(std::shared_ptr<foundation::SignalBus> signalBus,
                                           std::shared_ptr<foundation::ILogService> logService,
                                           std::shared_ptr<platform::IByteBrewSdk> byteBrew)
    : signalBus_(std::move(signalBus)), logService_(std::move(logService)), byteBrew_(std::move(byteBrew)) {}

void ByteBrewRemoteConfig::Initialize() {
    logService_->Log("init bytebrew remote config", foundation::LogLevel::LOG);
    // Listening from the start, not from the first frame the SDK reports itself initialised: an SDK
    // that announces its first values as it starts (on a thread of its own) would otherwise announce
    // them to nobody. Updates come only once the SDK has started (ByteBrewTracker starts it).
    // The SDK calls back on a thread of its own: the update is posted to the main thread, where the
    // token is read before the service is touched (it is destroyed on the main thread only).
    engine::Runtime* runtime = &engine::Runtime::RequireCurrent();
    byteBrew_->RemoteConfigsUpdated([this, runtime, life = lifespan.Token()] {
        runtime->GetScheduler().Post(engine::LoopTiming::Update, engine::WorkItem(std::function<void()>([this, life] {
                                         if (!life.IsCancellationRequested()) OnRemoteConfigsUpdated();
                                     })));
    });
}

void ByteBrewRemoteConfig::Dispose() {
    lifespan.End();
    readsLifespan.End();
}

void ByteBrewRemoteConfig::OnRemoteConfigsUpdated() {
    logService_->Log("ByteBrew remote config updated", foundation::LogLevel::LOG);
    isConfigFetchedSucceed_ = true;
    signalBus_->Fire(RemoteConfigFetchedSucceededSignal(this));
}

template <class T, class TryParse>
T ByteBrewRemoteConfig::Read(const std::string& key, T defaultValue, const std::string& defaultText,
                             TryParse tryParse) {
    const std::string text = byteBrew_->GetRemoteConfigForKey(key, defaultText);
    T value{};
    if (!tryParse(text, value)) {
        logService_->Warning("ByteBrew remote config: the value of " + key + " does not parse; the default is used");
        return defaultValue;
    }
    return value;
}

std::string ByteBrewRemoteConfig::GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) {
    return byteBrew_->GetRemoteConfigForKey(key, defaultValue);
}

bool ByteBrewRemoteConfig::GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) {
    return Read<bool>(key, defaultValue, defaultValue ? "True" : "False",
                      [](std::string_view t, bool& v) { return engine::TryParseBool(t, v); });
}

int ByteBrewRemoteConfig::GetRemoteConfigIntValue(const std::string& key, int defaultValue) {
    return Read<int>(key, defaultValue, std::to_string(defaultValue),
                     [](std::string_view t, int& v) { return engine::TryParseInt(t, v); });
}

float ByteBrewRemoteConfig::GetRemoteConfigFloatValue(const std::string& key, float defaultValue) {
    return Read<float>(key, defaultValue, engine::ToString(defaultValue),
                       [](std::string_view t, float& v) { return engine::TryParseFloat(t, v); });
}

ENGINE_REGISTER_TYPE(ByteBrewRemoteConfig, "Corvale.") {
    module.Class<ByteBrewRemoteConfig>(names)
        .Interface<IInGameRemoteConfig, IRemoteConfig, foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<ByteBrewRemoteConfig>();
}

} // namespace services
