#pragma once

namespace platform {

// The device's network-reachability state. Nothing is sent to any server to learn it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability InternetReachability() const = 0;
};

} // namespace platform
