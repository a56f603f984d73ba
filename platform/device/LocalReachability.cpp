/*
 * Answers reachability through a replaceable probe, by default one that walks the kernel's
 * interface list.
 */
#include "platform/device/LocalReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <utility>

namespace platform {

LocalReachability::LocalReachability(Probe probe) : probe_(std::move(probe)) {}

NetworkReachability LocalReachability::InternetReachability() const {
    // The probe is copied under the lock but called outside it, so a slow probe does not hold up
    // SetProbe and may even call it.
    Probe probe;
    {
        std::lock_guard lock(mutex_);
        probe = probe_;
    }
    return probe ? probe() : NetworkReachability::NotReachable;
}

void LocalReachability::SetProbe(Probe probe) {
    std::lock_guard lock(mutex_);
    probe_ = std::move(probe);
}

NetworkReachability LocalReachability::InterfaceProbe() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // getifaddrs can list an interface with a null address. A running loopback alone leaves
        // the result false.
        reachable = up && !loopback && entry->ifa_addr != nullptr;
    }
    // The list belongs to the caller once getifaddrs succeeds.
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

} // namespace platform
