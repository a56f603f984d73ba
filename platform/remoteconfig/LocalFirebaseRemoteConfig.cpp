/*
 * Plays the remote-configuration service locally: each asynchronous call takes its next scripted
 * answer, hands a callback to dispatcher_ and returns a task that the callback completes. Fetched
 * values first wait in fetched_; ActivateAsync moves them to active_, the only set that Keys and
 * GetValue read. mutex_ guards info_, fetched_ and active_, which callbacks may touch on a worker
 * thread. It is released before a task is completed, because the resumed awaiter may call straight
 * back into this object.
 */
#include "platform/remoteconfig/LocalFirebaseRemoteConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Clock.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <utility>

namespace platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only for a number outside the enum. With no default case, the compiler can still
    // warn about an enumerator that is not handled.
    return "UnavailableOther";
}

const char* ToString(FetchStatus status) {
    switch (status) {
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

LocalFirebaseRemoteConfig::LocalFirebaseRemoteConfig(engine::Runtime& runtime, std::filesystem::path serverValues)
    : serverFile_(std::move(serverValues)), dispatcher_(runtime, CallbackThread::Sdk) {}

engine::Task<DependencyStatus> LocalFirebaseRemoteConfig::CheckAndFixDependenciesAsync() {
    engine::TaskCompletionSource<DependencyStatus> source;
    const auto answer = dependencyAnswers_.Next();
    // The status is copied at the time of the call, so a later SetDependencyStatus affects only
    // later checks. An answer that does not succeed faults the task and ignores the status.
    dispatcher_.Deliver(answer, [source, answer, status = dependencyStatus_]() mutable {
        if (answer.succeeds) {
            source.TrySetResult(status);
        } else {
            source.TrySetException(std::make_exception_ptr(engine::InvalidOperationException(answer.error)));
        }
    });
    return source.Task();
}

void LocalFirebaseRemoteConfig::PushFetch(FetchResult result, ScriptedAnswer timing) {
    fetchScript_.push_back(ScriptedFetch{result, std::move(timing)});
}

engine::Task<void> LocalFirebaseRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    ++fetches_;
    lastCacheExpiration_ = cacheExpiration;
    // Used once the script has run out: a fetch that succeeds with default timing.
    ScriptedFetch fetch{FetchResult::Success, ScriptedAnswer::Succeed()};
    if (!fetchScript_.empty()) {
        fetch = std::move(fetchScript_.front());
        fetchScript_.pop_front();
    }
    // The server answers with what it holds when asked.
    auto values = fetch.result == FetchResult::Success ? serverValues_.value_or(RemoteValuesFile::Load(serverFile_))
                                                       : RemoteValuesFile::Values{};
    engine::TaskCompletionSource<> source;
    dispatcher_.Deliver(fetch.timing, [this, source, result = fetch.result, values = std::move(values)]() mutable {
        const auto now = engine::Clock::Current().UtcNow();
        // Shared ending of the faulted results. The exception text is the same for each of them,
        // so the reason can be read only from Info(), and info_ is therefore updated before the
        // task completes.
        const auto fail = [&](FetchFailureReason reason) {
            {
                std::lock_guard lock(mutex_);
                info_.LastFetchStatus = FetchStatus::Failure;
                info_.LastFetchFailureReason = reason;
                // Only throttling sets an end time: throttled at 10:00, the service reports 11:00.
                if (reason == FetchFailureReason::Throttled) info_.ThrottledEndTime = now + std::chrono::hours(1);
            }
            source.TrySetException(std::make_exception_ptr(engine::InvalidOperationException("Fetch failed")));
        };
        switch (result) {
        case FetchResult::Success: {
            {
                std::lock_guard lock(mutex_);
                info_.LastFetchStatus = FetchStatus::Success;
                info_.FetchTime = now;
                // Replaces a fetched set that was never activated. The other results leave
                // fetched_ alone, so values from an earlier successful fetch can still be
                // activated.
                fetched_ = std::move(values);
            }
            source.TrySetResult();
            return;
        }
        case FetchResult::Error: fail(FetchFailureReason::Error); return;
        case FetchResult::Throttled: fail(FetchFailureReason::Throttled); return;
        case FetchResult::Invalid: fail(FetchFailureReason::Invalid); return;
        // Cancelling leaves info_ as the previous fetch set it.
        case FetchResult::Canceled: source.TrySetCanceled(); return;
        case FetchResult::Pending: {
            {
                std::lock_guard lock(mutex_);
                info_.LastFetchStatus = FetchStatus::Pending;
            }
            // The task succeeds although nothing was fetched, so a caller has to check
            // LastFetchStatus to notice.
            source.TrySetResult();
            return;
        }
        }
    });
    return source.Task();
}

engine::Task<bool> LocalFirebaseRemoteConfig::ActivateAsync() {
    engine::TaskCompletionSource<bool> source;
    dispatcher_.Deliver(activateAnswers_.Next(), [this, source]() mutable {
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            if (fetched_) {
                // Compared before the move, which empties the fetched set. Fetching the same
                // values again therefore activates them but reports false.
                changed = *fetched_ != active_;
                active_ = std::move(*fetched_);
                // Each fetched set is activated once; another activation without a new fetch
                // reports false and keeps the active values.
                fetched_.reset();
            }
        }
        source.TrySetResult(changed);
    });
    return source.Task();
}

ConfigInfo LocalFirebaseRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

// Returns a snapshot, so a key may be gone by the time GetValue is called if an activation came in
// between.
std::vector<std::string> LocalFirebaseRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(active_.size());
    for (const auto& entry : active_) keys.push_back(entry.first);
    return keys;
}

ConfigValue LocalFirebaseRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto found = active_.find(key);
    // An unknown key is no error: it gives an empty string with source StaticValue, which tells it
    // apart from a remote value that is itself empty.
    if (found == active_.end()) return ConfigValue{};
    return ConfigValue{found->second, ValueSource::RemoteValue};
}

} // namespace platform
