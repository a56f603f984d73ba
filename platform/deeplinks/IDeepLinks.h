#pragma once

#include "engine/events/Action.h"

#include <string>

namespace platform {

// The platform's deep links: the URL the application was launched with, and an activation
// whenever a link brings it to the front while it runs.
class IDeepLinks {
public:
    virtual ~IDeepLinks() = default;
    // Empty when the application was not launched by a link.
    virtual std::string AbsoluteURL() const = 0;
    // Raised on the main thread with the link's URL.
    virtual engine::Action<std::string>& DeepLinkActivated() = 0;
};

} // namespace platform
