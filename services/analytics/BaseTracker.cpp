#include "services/analytics/BaseTracker.h"

#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "foundation/extensions/StringExtension.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/CustomEvent.h"

#include <exception>

namespace services {

BaseTracker::BaseTracker(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig)
    : signalBus(std::move(signalBus)), analyticConfig(std::move(analyticConfig)) {}

BaseTracker::~BaseTracker() = default;

void BaseTracker::Initialize() {
    ready = TrackerReady().Task().Share();
    TrackerSetup().Forget();
    subscriptions.Add(signalBus->SubscribeScoped<EventTrackedSignal>(
        foundation::SignalBus::Callback<EventTrackedSignal>([this](const EventTrackedSignal& s) { EventTracked(s); }, "EventTracked")));
    subscriptions.Add(signalBus->SubscribeScoped<SetUserIdSignal>(
        foundation::SignalBus::Callback<SetUserIdSignal>([this](const SetUserIdSignal& s) { SetUserId(s.UserId); }, "SetUserId")));
}

void BaseTracker::EventTracked(const EventTrackedSignal& trackedData) {
    if (!trackedData.TrackedEvent || ready.IsCanceled() || ready.IsFaulted()) return;
    if (ready.IsCompleted()) {
        try {
            Deliver(*trackedData.TrackedEvent, trackedData.ChangedProps);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
        return;
    }
    // The signal object is refilled for the next event: the wait keeps its own references.
    DeliverWhenReady(trackedData.TrackedEvent, trackedData.ChangedProps).Forget();
}

engine::Task<> BaseTracker::DeliverWhenReady(std::shared_ptr<const IEvent> trackedEvent,
                                             std::shared_ptr<const EventParameters> changedProps) {
    const engine::SharedTask<bool> readyTask = ready;
    try {
        co_await readyTask;
    } catch (const std::exception&) {
        co_return; // a canceled or faulted ready task drops the event
    }
    try {
        Deliver(*trackedEvent, changedProps);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void BaseTracker::Deliver(const IEvent& trackedEvent, const std::shared_ptr<const EventParameters>& changedProps) {
    if (changedProps) OnChangedProps(*changedProps);
    const engine::TypeKey type = engine::TypeKey::OfInstance(trackedEvent);
    if (const auto* delegates = CustomEventDelegates()) {
        if (auto it = delegates->find(type); it != delegates->end()) {
            it->second(trackedEvent, changedProps);
            return;
        }
    }
    if (const auto* ignore = IgnoreEvents(); ignore != nullptr && ignore->contains(type)) return;
    std::string name;
    EventParameters data;
    const EventParameters* sent = &data;
    if (const auto* custom = dynamic_cast<const CustomEvent*>(&trackedEvent)) {
        name = custom->EventName;
        sent = custom->EventProperties.get();
    } else {
        name = GetCorrectName(type.Name());
        data = ConvertObjectToDic(trackedEvent);
    }
    const auto* include = IncludeEvents();
    if (!name.empty() && (include == nullptr || include->empty() || include->contains(name))) OnEvent(name, sent);
}

EventParameters BaseTracker::ConvertObjectToDic(const IEvent& obj) const {
    struct Sink final : IEventParameterSink {
        const BaseTracker& tracker;
        EventParameters parameters;
        explicit Sink(const BaseTracker& tracker) : tracker(tracker) {}
        void Add(std::string_view rawName, AnalyticValue value) override {
            parameters.Add(tracker.GetCorrectName(rawName), std::move(value));
        }
    } sink(*this);
    obj.CollectParameters(sink);
    return std::move(sink.parameters);
}

std::string BaseTracker::GetCorrectName(std::string_view rawName) const {
    if (const auto* keys = CustomEventKeys()) {
        if (auto it = keys->find(std::string(rawName)); it != keys->end()) return it->second;
    }
    return foundation::StringExtension::ToSnakeCase(rawName);
}

ENGINE_REGISTER_TYPE(BaseTracker, "Vusk.Analytics.") {
    module.Class<BaseTracker>(names).Interface<foundation::IInitializable>();
}

} // namespace services
