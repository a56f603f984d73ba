/*
 * Fetches remote values from Firebase and serves them to typed getters, which give defaults until
 * the first activation. Initialize starts a chain: dependency check, fetch, then FetchComplete,
 * which either activates the values and fires the signal, or logs the failure and may schedule
 * another fetch through ReloadDataAsync. SDK tasks may finish on other threads, so each step
 * returns to the main thread and checks the lifespan token before touching members.
 * isConfigFetchedSucceed_ links the two halves: the chain sets it and HasKey reads it.
 */
#include "services/remoteconfig/FirebaseRemoteConfigMobile.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Parse.h"
#include "engine/time/DateTime.h"
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/remoteconfig/IFirebaseRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigSetting.h"

#include <algorithm>
#include <chrono>

namespace services {

namespace {
constexpr const char* kPrefix = "orvLog: FirebaseRemoteConfig ";

std::string DateText(std::chrono::system_clock::time_point instant) {
    return engine::DateTime::FromTimePoint(instant).ToString();
}
} // namespace

FirebaseRemoteConfigMobile::FirebaseRemoteConfigMobile(std::shared_ptr<foundation::ILogService> logService,
                                                       std::shared_ptr<foundation::SignalBus> signalBus,
                                                       std::shared_ptr<RemoteConfigSetting> remoteConfigSetting,
                                                       std::shared_ptr<platform::IFirebaseRemoteConfig> remoteConfig)
    : logService_(std::move(logService)),
      signalBus_(std::move(signalBus)),
      remoteConfigSetting_(std::move(remoteConfigSetting)),
      remoteConfig_(std::move(remoteConfig)) {}

void FirebaseRemoteConfigMobile::Log(const std::string& line) {
    logService_->Log(kPrefix + line, foundation::LogLevel::LOG);
}

void FirebaseRemoteConfigMobile::Initialize() {
    Log("InitFirebase");
    InitFirebase().Forget();
}

// Ending the lifespan cancels the token held by each coroutine, so a pending reload stops and a
// late SDK answer is ignored.
void FirebaseRemoteConfigMobile::Dispose() {
    lifespan.End();
    readsLifespan.End();
}

engine::Task<void> FirebaseRemoteConfigMobile::InitFirebase() {
    // Taken before the first suspension: the local copy can still be checked after a resume, when
    // the service itself may be gone.
    const engine::CancellationToken life = lifespan.Token();
    auto check = remoteConfig_->CheckAndFixDependenciesAsync();
    const platform::DependencyStatus status = co_await check;
    // The check answers on a thread of the SDK's; nothing of the service is touched there.
    co_await engine::SwitchToMainThread();
    if (life.IsCancellationRequested()) co_return;
    Log(std::string("CheckAndFixDependenciesAsync ") + platform::ToString(status));
    // Any other status ends the chain for good: nothing retries the check, so the getters keep
    // returning defaults.
    if (status != platform::DependencyStatus::Available) {
        logService_->Error(std::string("Could not resolve all Firebase dependencies: ") + platform::ToString(status));
        co_return;
    }
    co_await FetchDataAsync();
}

engine::Task<void> FirebaseRemoteConfigMobile::FetchDataAsync() {
    const engine::CancellationToken life = lifespan.Token();
    // A zero cache age makes the SDK treat earlier fetched values as stale and ask the server
    // again.
    auto fetch = remoteConfig_->FetchAsync(std::chrono::seconds(0));
    try {
        co_await fetch;
    } catch (...) {
        // Read below from the task, as the continuation does.
    }
    co_await engine::SwitchToMainThread();
    if (life.IsCancellationRequested()) co_return;
    // FetchComplete takes the task by reference; awaiting it here keeps this frame, and so the
    // task, alive until it has finished.
    co_await FetchComplete(fetch);
}

// Waits the configured number of seconds in real time, so a changed game time scale does not shift
// the retry, then runs the whole fetch step again.
engine::Task<void> FirebaseRemoteConfigMobile::ReloadDataAsync() {
    const engine::CancellationToken life = lifespan.Token();
    co_await engine::Delay(std::chrono::seconds(remoteConfigSetting_->FirebaseReloadInterval()),
                           engine::DelayType::Realtime, engine::LoopTiming::Update, life);
    life.ThrowIfCancellationRequested();
    co_await FetchDataAsync();
}

engine::Task<void> FirebaseRemoteConfigMobile::FetchComplete(const engine::Task<void>& fetchTask) {
    const engine::CancellationToken life = lifespan.Token();
    const bool faulted = fetchTask.IsFaulted();
    if (fetchTask.IsCanceled()) {
        Log("Fetch canceled.");
    } else if (faulted) {
        Log("Fetch encountered an error");
    } else {
        Log("Fetch completed successfully!");
    }
    // The task tells how the call ended, while this snapshot tells what the SDK recorded; the
    // retry decision needs both.
    const platform::ConfigInfo info = remoteConfig_->Info();
    // A throttled fetch is refused until its end time: asking again every interval only renews it.
    const bool throttled = info.LastFetchStatus == platform::FetchStatus::Failure &&
                           info.LastFetchFailureReason == platform::FetchFailureReason::Throttled;
    // Started without awaiting, so this call can finish and frames do not pile up over repeated
    // failures. For example, a faulted fetch with reason Error schedules a reload and still logs
    // its reason below; a throttled one only logs its end time, and a canceled one schedules
    // nothing.
    if (faulted && !throttled) ReloadDataAsync().Forget();
    Log(std::string("FetchComplete ") + platform::ToString(info.LastFetchStatus));
    switch (info.LastFetchStatus) {
    case platform::FetchStatus::Success: {
        // Fetched values are not served by GetValue until they are activated, so this must come
        // before the signal.
        auto activate = remoteConfig_->ActivateAsync();
        co_await activate;
        co_await engine::SwitchToMainThread();
        if (life.IsCancellationRequested()) co_return;
        Log("Remote data loaded and ready (last fetch time " + DateText(remoteConfig_->Info().FetchTime) + ").");
        // Set before the signal fires, so a listener that reads values in its handler gets past
        // HasKey.
        isConfigFetchedSucceed_ = true;
        signalBus_->Fire(RemoteConfigFetchedSucceededSignal(this));
        co_return;
    }
    case platform::FetchStatus::Pending:
        Log("Latest Fetch call still pending.");
        co_return;
    case platform::FetchStatus::Failure:
        switch (info.LastFetchFailureReason) {
        case platform::FetchFailureReason::Invalid:
            co_return;
        case platform::FetchFailureReason::Throttled:
            Log("Fetch throttled until " + DateText(info.ThrottledEndTime));
            co_return;
        case platform::FetchFailureReason::Error:
            Log("Fetch failed for unknown reason");
            co_return;
        }
        // Reached only by a reason outside the cases above, since each of them returns.
        throw engine::ArgumentOutOfRangeException("LastFetchFailureReason", std::to_string(static_cast<int>(info.LastFetchFailureReason)));
    }
    throw engine::ArgumentOutOfRangeException("LastFetchStatus", std::to_string(static_cast<int>(info.LastFetchStatus)));
}

// False for every key before the first activation. The flag is never cleared, so a later failed
// fetch does not send readers back to defaults. Each call scans the SDK's whole key list.
bool FirebaseRemoteConfigMobile::HasKey(const std::string& key) const {
    if (!isConfigFetchedSucceed_) return false;
    const auto keys = remoteConfig_->Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string FirebaseRemoteConfigMobile::GetRemoteConfigStringValue(const std::string& key,
                                                                   const std::string& defaultValue) {
    if (!HasKey(key)) return defaultValue;
    // A key that exists with an empty text yields that empty text, not the default.
    return remoteConfig_->GetValue(key).StringValue;
}

// The default covers only a missing key; a present value that does not parse gives false even when
// defaultValue is true.
bool FirebaseRemoteConfigMobile::GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    bool value = false;
    if (!engine::TryParseBool(remoteConfig_->GetValue(key).StringValue, value)) {
        logService_->Warning("FirebaseRemoteConfig: the value of " + key + " is not a bool; read as false");
        return false;
    }
    return value;
}

// Here the default covers both cases: with a default of 5, a missing key or the text "abc" gives
// 5, and "12" gives 12.
int FirebaseRemoteConfigMobile::GetRemoteConfigIntValue(const std::string& key, int defaultValue) {
    if (!HasKey(key)) return defaultValue;
    int value = 0;
    return engine::TryParseInt(remoteConfig_->GetValue(key).StringValue, value) ? value : defaultValue;
}

float FirebaseRemoteConfigMobile::GetRemoteConfigFloatValue(const std::string& key, float defaultValue) {
    if (!HasKey(key)) return defaultValue;
    float value = 0.0f;
    return engine::TryParseFloat(remoteConfig_->GetValue(key).StringValue, value) ? value : defaultValue;
}

ENGINE_REGISTER_TYPE(FirebaseRemoteConfigMobile, "Corvale.") {
    module.Class<FirebaseRemoteConfigMobile>(names)
        .Interface<IRemoteConfig, foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<FirebaseRemoteConfigMobile>();
}

} // namespace services
