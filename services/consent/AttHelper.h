#pragma once

namespace services {

// The tracking-authorisation prompt's state; this platform has none, so it is always complete.
struct AttHelper {
    static bool IsRequestTrackingComplete() { return true; }
};

} // namespace services
