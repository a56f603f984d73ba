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
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace services {

class AnalyticConfig;

// An event's parameters under their snake-case names, with their texts and JSON text once asked
// for: worked out by the first tracker of a delivery and used by every tracker whose custom keys
// rename none of them, so an event is named and written out once, not once per tracker.
class SharedEventParameters {
public:
    std::shared_ptr<const IEvent> event;
    EventParameters parameters;
    std::optional<std::vector<std::optional<std::string>>> texts;
    std::optional<std::string> json;
};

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
    // The texts (AnalyticValueText::Text) of data's values in order, and data's JSON text; made once
    // per delivery for the event's shared parameters. Valid until the next call.
    const std::vector<std::optional<std::string>>& TextsOf(const EventParameters& data);
    const std::string& JsonOf(const EventParameters* data);

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<AnalyticConfig> analyticConfig;

private:
    // The snake-case forms of an event type's short name and of its members' names, worked out
    // once per type: naming is on the path of every event. Custom keys are still looked up on
    // every event, so a change of CustomEventKeys takes effect at once.
    struct TypeNames {
        std::string raw;
        std::string snake;
        // (raw, snake) per member, in the order the event gives them.
        std::vector<std::pair<std::string, std::string>> members;
        // The members are known once an event of the type has been converted.
        bool converted = false;
    };
    TypeNames& NamesOf(engine::TypeKey type) const;
    EventParameters Convert(const IEvent& obj, bool customKeys) const;
    // Whether the custom keys give a member of the type another name than its snake-case one.
    bool RenamesAMember(const TypeNames& names) const;
    SharedEventParameters& SharedOf(const EventTrackedSignal& signal, const IEvent& trackedEvent);
    // The customised name of raw, else snake (its snake-case form).
    const std::string& CorrectName(const std::string& raw, const std::string& snake) const;

    engine::Task<> DeliverWhenReady(std::shared_ptr<const IEvent> trackedEvent,
                                    std::shared_ptr<const EventParameters> changedProps);
    // signal: the delivery in progress, whose shared parameters may be used; null for a held event.
    void Deliver(const IEvent& trackedEvent, const std::shared_ptr<const EventParameters>& changedProps,
                 const EventTrackedSignal* signal);

    engine::SharedTask<bool> ready;
    mutable std::unordered_map<engine::TypeKey, TypeNames> typeNames;
    // The shared parameters handed to OnEvent now, if any.
    SharedEventParameters* current = nullptr;
    std::vector<std::optional<std::string>> texts;
    std::string json;
    engine::Subscriptions subscriptions;
};

} // namespace services
