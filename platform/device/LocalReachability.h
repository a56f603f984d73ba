#pragma once

#include "platform/device/IReachability.h"

#include <functional>
#include <mutex>

namespace platform {

// Reachability on Linux: a probe of the machine's own network interfaces (one that is up, not the
// loopback, with an address means a local network), which is bounded in time because it asks only
// the kernel. Tests inject a probe of their own; no test touches the network.
class LocalReachability final : public IReachability {
public:
    using Probe = std::function<NetworkReachability()>;

    explicit LocalReachability(Probe probe = &InterfaceProbe);

    NetworkReachability InternetReachability() const override;

    // Test control: where the answer comes from from now on.
    void SetProbe(Probe probe);

    static NetworkReachability InterfaceProbe();

private:
    mutable std::mutex mutex_;
    Probe probe_;
};

} // namespace platform
