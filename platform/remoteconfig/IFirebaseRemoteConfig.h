#pragma once

#include "engine/tasks/Task.h"

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// The remote-configuration back-end: a dependency check of the app, then fetch (from the server
// into a fetched set) and activate (fetched set becomes the values read).
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point ThrottledEndTime{};
    std::chrono::system_clock::time_point FetchTime{};
};

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

struct ConfigValue {
    std::string StringValue;
    ValueSource Source = ValueSource::StaticValue;
};

class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;
    // Completes on a thread of the SDK's own.
    virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Faults when the fetch fails (Info() tells why); cancelled when it was cancelled.
    virtual engine::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    // True when the activated values differ from the ones before.
    virtual engine::Task<bool> ActivateAsync() = 0;
    virtual ConfigInfo Info() const = 0;
    // Keys of the activated values.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

const char* ToString(DependencyStatus status);
const char* ToString(FetchStatus status);

} // namespace platform
