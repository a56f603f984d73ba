#pragma once

#include "services/analytics/IEvent.h"

#include <memory>

namespace services {

class UserProperties;

class IAnalyticServices {
public:
    virtual ~IAnalyticServices() = default;
    virtual UserProperties& GetUserProperties() = 0;
    virtual void Start() = 0;
    // Returns at once; the event is published once the services have started.
    virtual void Track(std::shared_ptr<const IEvent> trackedEvent) = 0;
};

} // namespace services
