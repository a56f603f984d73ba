#pragma once

#include "engine/time/DateTime.h"

namespace game_template {

class IInternetService {
public:
    virtual ~IInternetService() = default;
    // The last polled reachability; true until the first poll.
    virtual bool IsInternetAvailable() const = 0;
    // True when newTime is at least 24 hours after timeCompare (elapsed time, not calendar days).
    virtual bool IsDifferentDay(engine::DateTime timeCompare, engine::DateTime newTime) const = 0;
};

} // namespace game_template
