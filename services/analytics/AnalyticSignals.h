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
    // What the first tracker of this delivery worked out of TrackedEvent for the others
    // (BaseTracker's). Emptied whenever the signal is refilled: an event object tracked again may
    // hold other values by then.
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
