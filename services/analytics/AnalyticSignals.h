#pragma once

#include "services/analytics/AnalyticValue.h"
#include "services/analytics/CoreEvents.h"

#include <memory>
#include <string>

namespace services {

class SharedEventParameters;

// One instance, refilled for every event: handlers read it during delivery only.
class EventTrackedSignal {
public:
    std::shared_ptr<const IEvent> TrackedEvent;
    // The user properties changed since the previous event; null when none changed.
    std::shared_ptr<const EventParameters> ChangedProps;
    // What the first tracker worked out of TrackedEvent for the others (BaseTracker's; it knows
    // which event it is of, so a refilled signal never hands out another event's).
    mutable std::shared_ptr<SharedEventParameters> SharedParameters;
};

class SetUserIdSignal {
public:
    std::string UserId;
};

class AdRevenueSignal {
public:
    using RevenueEvent = services::AdsRevenueEvent;
    explicit AdRevenueSignal(RevenueEvent adsRevenueEvent) : AdsRevenueEvent(std::move(adsRevenueEvent)) {}
    RevenueEvent AdsRevenueEvent;
};

} // namespace services
