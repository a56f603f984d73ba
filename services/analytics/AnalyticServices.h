#pragma once

#include "engine/di/Deps.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/analytics/UserProperties.h"

#include <memory>
#include <vector>

namespace services {

// Holds every event until Start, then publishes each one with the user properties changed since
// the previous one on the one EventTrackedSignal.
class AnalyticServices final : public IAnalyticServices {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus>;
    explicit AnalyticServices(std::shared_ptr<foundation::SignalBus> signalBus);

    UserProperties& GetUserProperties() override { return userProperties; }
    void Start() override;
    void Track(std::shared_ptr<const IEvent> trackedEvent) override;

private:
    void Publish(std::shared_ptr<const IEvent> trackedEvent);

    std::shared_ptr<foundation::SignalBus> signalBus;
    UserProperties userProperties;
    EventTrackedSignal eventTrackedSignal;
    bool started = false;
    std::vector<std::shared_ptr<const IEvent>> held;
};

} // namespace services
