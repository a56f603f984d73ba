#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/tasks/SharedTask.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace services {

class AnalyticConfig;

// Base of the analytics back-ends: hears EventTrackedSignal, waits for the SDK to be ready, then
// names the event and its parameters by the shared rule and hands them to OnEvent.
class BaseTracker : public foundation::IInitializable {
public:
    using EventDelegate = std::function<void(const IEvent&, const std::shared_ptr<const EventParameters>&)>;
    using EventDelegates = std::unordered_map<engine::TypeKey, EventDelegate>;

    BaseTracker(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig);
    ~BaseTracker() override;

    void Initialize() override;
    // Completed by the tracker when its SDK is set up.
    virtual engine::TaskCompletionSource<bool>& TrackerReady() = 0;
    virtual const std::unordered_set<engine::TypeKey>* IgnoreEvents() const { return nullptr; }
    virtual const std::unordered_set<std::string>* IncludeEvents() const { return nullptr; }
    virtual const std::unordered_map<std::string, std::string>* CustomEventKeys() const { return nullptr; }
    virtual const EventDelegates* CustomEventDelegates() const = 0;
    virtual void OnChangedProps(const EventParameters& changedProps) = 0;
    // data is null for a CustomEvent without properties.
    virtual void OnEvent(const std::string& name, const EventParameters* data) = 0;
    virtual engine::Task<> TrackerSetup() = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    void EventTracked(const EventTrackedSignal& trackedData);
    // The event's public fields under their sent names; a name given twice is an ArgumentException.
    EventParameters ConvertObjectToDic(const IEvent& obj) const;
    // The customised name of rawName, else its snake-case form.
    std::string GetCorrectName(std::string_view rawName) const;

protected:
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<AnalyticConfig> analyticConfig;

private:
    engine::Task<> DeliverWhenReady(std::shared_ptr<const IEvent> trackedEvent,
                                    std::shared_ptr<const EventParameters> changedProps);
    void Deliver(const IEvent& trackedEvent, const std::shared_ptr<const EventParameters>& changedProps);

    engine::SharedTask<bool> ready;
    engine::Subscriptions subscriptions;
};

} // namespace services
