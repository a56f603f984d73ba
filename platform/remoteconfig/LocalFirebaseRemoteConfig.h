#pragma once

#include "platform/remoteconfig/IFirebaseRemoteConfig.h"
#include "platform/sdk/RemoteValuesFile.h"
#include "platform/sdk/SdkDispatcher.h"

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>

namespace engine {
class Runtime;
}

namespace platform {

// How a scripted fetch ends: fetched, faulted with Info() saying Error, Throttled or Invalid,
// cancelled, or still pending (the task completes; Info() says Pending).
enum class FetchResult { Success, Error, Throttled, Invalid, Canceled, Pending };

// The remote-configuration back-end on Linux. The "server" is a local JSON file (RemoteValuesFile),
// read at every fetch, so values can be changed between runs; tests give their own file or values.
// By default the dependency check answers Available and every fetch and activation succeeds at the
// next frame. Test controls script the dependency status, each fetch's result and when each
// answer comes (late, never, or from a worker thread, where the completed task resumes its
// awaiter).
class LocalFirebaseRemoteConfig final : public IFirebaseRemoteConfig {
public:
    LocalFirebaseRemoteConfig(engine::Runtime& runtime, std::filesystem::path serverValues = RemoteValuesFile::GameDefaults());

    engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    engine::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override;
    engine::Task<bool> ActivateAsync() override;
    ConfigInfo Info() const override;
    std::vector<std::string> Keys() const override;
    ConfigValue GetValue(const std::string& key) const override;

    // Test controls.
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    AnswerScript& DependencyAnswers() { return dependencyAnswers_; }
    // The next fetches' results, in order (then Success), each answered as timing says.
    void PushFetch(FetchResult result, ScriptedAnswer timing = ScriptedAnswer::Succeed());
    AnswerScript& ActivateAnswers() { return activateAnswers_; }
    // The server's values instead of the file's.
    void SetServerValues(RemoteValuesFile::Values values) { serverValues_ = std::move(values); }

    int FetchCount() const { return fetches_; }
    std::optional<std::chrono::seconds> LastCacheExpiration() const { return lastCacheExpiration_; }

private:
    struct ScriptedFetch {
        FetchResult result;
        ScriptedAnswer timing;
    };

    std::filesystem::path serverFile_;
    std::optional<RemoteValuesFile::Values> serverValues_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    AnswerScript dependencyAnswers_;
    AnswerScript activateAnswers_;
    std::deque<ScriptedFetch> fetchScript_;
    int fetches_ = 0;
    std::optional<std::chrono::seconds> lastCacheExpiration_;
    // Answers may come from a worker.
    mutable std::mutex mutex_;
    ConfigInfo info_;
    std::optional<RemoteValuesFile::Values> fetched_;
    RemoteValuesFile::Values active_;
    SdkDispatcher dispatcher_;
};

} // namespace platform
