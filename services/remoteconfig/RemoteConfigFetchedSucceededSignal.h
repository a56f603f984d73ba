#pragma once

#include <memory>

namespace services {

class IRemoteConfig;

// A provider's remote values have just become ready; readers re-read theirs.
struct RemoteConfigFetchedSucceededSignal {
    RemoteConfigFetchedSucceededSignal() = default;
    explicit RemoteConfigFetchedSucceededSignal(IRemoteConfig* remoteConfig) : RemoteConfig(remoteConfig) {}
    // The provider, which outlives the signal's dispatch.
    IRemoteConfig* RemoteConfig = nullptr;
};

} // namespace services
