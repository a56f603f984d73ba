/*
 * Turns a tracked event into a name and a parameter map and passes them to the derived tracker's
 * OnEvent. An event that arrives before the tracker is ready waits in a coroutine of its own; both
 * routes end in Deliver, which applies the changed properties, the tracker's filters and the
 * naming rule. Names are cached per event type. Converted parameters, their texts and their JSON
 * travel on the signal, so that trackers which rename no member can share them during one
 * delivery.
 */
#include "services/analytics/BaseTracker.h"

#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "foundation/extensions/StringExtension.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticValueText.h"
#include "services/analytics/CustomEvent.h"

#include <exception>
#include <utility>

namespace services {

BaseTracker::BaseTracker(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig)
    : signalBus(std::move(signalBus)), analyticConfig(std::move(analyticConfig)) {}

BaseTracker::~BaseTracker() = default;

// Kept out of the constructor because TrackerReady and TrackerSetup are virtual and the derived
// class must exist first. ready is set before subscribing, since EventTracked reads it on every
// signal.
void BaseTracker::Initialize() {
    ready = TrackerReady().Task().Share();
    TrackerSetup().Forget();
    // The callbacks capture this. subscriptions is the last member declared, so it is destroyed
    // before the fields the callbacks use.
    subscriptions.Add(signalBus->SubscribeScoped<EventTrackedSignal>(
        foundation::SignalBus::Callback<EventTrackedSignal>([this](const EventTrackedSignal& s) { EventTracked(s); }, "EventTracked")));
    subscriptions.Add(signalBus->SubscribeScoped<SetUserIdSignal>(
        foundation::SignalBus::Callback<SetUserIdSignal>([this](const SetUserIdSignal& s) { SetUserId(s.UserId); }, "SetUserId")));
}

void BaseTracker::EventTracked(const EventTrackedSignal& trackedData) {
    // After a canceled or failed setup the event is dropped together with its changed properties.
    if (!trackedData.TrackedEvent || ready.IsCanceled() || ready.IsFaulted()) return;
    if (ready.IsCompleted()) {
        // Caught here so that a failing tracker does not throw back into the signal bus while it
        // is delivering.
        try {
            Deliver(*trackedData.TrackedEvent, trackedData.ChangedProps, &trackedData);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
        return;
    }
    // The signal object is refilled for the next event: the wait keeps its own references.
    DeliverWhenReady(trackedData.TrackedEvent, trackedData.ChangedProps).Forget();
}

// The pointers are taken by value because a coroutine copies its parameters into its frame;
// references could dangle once it suspends.
engine::Task<> BaseTracker::DeliverWhenReady(std::shared_ptr<const IEvent> trackedEvent,
                                             std::shared_ptr<const EventParameters> changedProps) {
    const engine::SharedTask<bool> readyTask = ready;
    try {
        co_await readyTask;
    } catch (const std::exception&) {
        co_return; // a canceled or faulted ready task drops the event
    }
    try {
        // By now the signal may describe another event, so no shared parameters are used and the
        // event is converted for this tracker alone.
        Deliver(*trackedEvent, changedProps, nullptr);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void BaseTracker::Deliver(const IEvent& trackedEvent, const std::shared_ptr<const EventParameters>& changedProps,
                          const EventTrackedSignal* signal) {
    // Comes before any filter: a change is sent with one event only, so skipping it for an ignored
    // event would lose it.
    if (changedProps) OnChangedProps(*changedProps);
    const engine::TypeKey type = engine::TypeKey::OfInstance(trackedEvent);
    if (const auto* delegates = CustomEventDelegates()) {
        // A delegate takes over completely: the ignore and include lists are not consulted and
        // OnEvent is not called.
        if (auto it = delegates->find(type); it != delegates->end()) {
            it->second(trackedEvent, changedProps);
            return;
        }
    }
    if (const auto* ignore = IgnoreEvents(); ignore != nullptr && ignore->contains(type)) return;
    const std::string* name = nullptr;
    EventParameters data;
    const EventParameters* sent = &data;
    SharedEventParameters* shared = nullptr;
    if (const auto* custom = dynamic_cast<const CustomEvent*>(&trackedEvent)) {
        name = &custom->EventName;
        sent = custom->EventProperties.get();
    } else {
        const TypeNames& names = NamesOf(type);
        name = &CorrectName(names.raw, names.snake);
        // The first event of a type takes the other branch, because its member names are not yet
        // known and RenamesAMember could not check them. That conversion records them, and later
        // events of the type can be shared.
        if (signal != nullptr && names.converted && !RenamesAMember(names)) {
            shared = &SharedOf(*signal, trackedEvent);
            sent = &shared->parameters;
        } else {
            data = ConvertObjectToDic(trackedEvent);
        }
    }
    const auto* include = IncludeEvents();
    // The include list is matched against the final name, after any custom renaming. A missing or
    // empty list lets every non-empty name through.
    if (name->empty() || (include != nullptr && !include->empty() && !include->contains(*name))) return;
    // Marks the shared parameters as current for the length of OnEvent. The destructor puts the
    // previous value back even when OnEvent throws, and a nested delivery gives the outer one its
    // value again.
    struct Current {
        SharedEventParameters*& slot;
        SharedEventParameters* previous;
        ~Current() { slot = previous; }
    } guard{current, std::exchange(current, shared)};
    OnEvent(*name, sent);
}

SharedEventParameters& BaseTracker::SharedOf(const EventTrackedSignal& signal, const IEvent& trackedEvent) {
    // The event is compared by address, so parameters made for a different event object are
    // replaced.
    if (signal.SharedParameters == nullptr || signal.SharedParameters->event.get() != &trackedEvent) {
        auto made = std::make_shared<SharedEventParameters>();
        // Converted without custom keys, so the plain snake-case names do for every tracker that
        // renames no member.
        made->parameters = Convert(trackedEvent, false);
        // Kept alive with its parameters, so its address cannot stand for a later event.
        made->event = signal.TrackedEvent;
        signal.SharedParameters = std::move(made);
    }
    return *signal.SharedParameters;
}

const std::vector<std::optional<std::string>>& BaseTracker::TextsOf(const EventParameters& data) {
    // Sharing is recognised by address: only the very map handed to OnEvent counts. A copy, or a
    // map of the tracker's own, goes to the tracker's buffer, which the next such call overwrites.
    const bool isShared = current != nullptr && &data == &current->parameters;
    if (isShared && current->texts) return *current->texts;
    std::vector<std::optional<std::string>>& made = isShared ? current->texts.emplace() : texts;
    made.clear();
    made.reserve(data.Count());
    for (const auto& [name, value] : data) made.push_back(AnalyticValueText::Text(value));
    return made;
}

const std::string& BaseTracker::JsonOf(const EventParameters* data) {
    // Null data never equals the address of the shared map, so it takes the unshared path and
    // gives "null".
    const bool isShared = current != nullptr && data == &current->parameters;
    if (!isShared) {
        json = AnalyticValueText::Json(data);
        return json;
    }
    // Through the texts, which the other trackers of the delivery are likely to want too.
    if (!current->json) current->json = AnalyticValueText::Json(*data, TextsOf(*data));
    return *current->json;
}

// Callers hold the returned reference while other types may be added; unordered_map keeps its
// elements in place when it rehashes.
BaseTracker::TypeNames& BaseTracker::NamesOf(engine::TypeKey type) const {
    auto [it, added] = typeNames.try_emplace(type);
    if (added) {
        it->second.raw = type.Name();
        it->second.snake = foundation::StringExtension::ToSnakeCase(it->second.raw);
    }
    return it->second;
}

// Returns a reference into the custom keys or to the snake argument, so it is good only while both
// stay unchanged.
const std::string& BaseTracker::CorrectName(const std::string& raw, const std::string& snake) const {
    if (const auto* keys = CustomEventKeys(); keys != nullptr && !keys->empty()) {
        if (auto it = keys->find(raw); it != keys->end()) return it->second;
    }
    return snake;
}

bool BaseTracker::RenamesAMember(const TypeNames& names) const {
    const auto* keys = CustomEventKeys();
    if (keys == nullptr || keys->empty()) return false;
    for (const auto& [raw, snake] : names.members) {
        // A key that maps a member to the snake-case name it has anyway is no renaming and does
        // not prevent sharing.
        if (auto it = keys->find(raw); it != keys->end() && it->second != snake) return true;
    }
    return false;
}

EventParameters BaseTracker::ConvertObjectToDic(const IEvent& obj) const { return Convert(obj, true); }

EventParameters BaseTracker::Convert(const IEvent& obj, bool customKeys) const {
    struct Sink final : IEventParameterSink {
        const BaseTracker& tracker;
        TypeNames& names;
        const bool customKeys;
        // Place of the next member. If an event gives InstallId and then FirstLaunch, the first
        // conversion stores them at 0 and 1, and the second finds both there and makes no new
        // snake-case names. At the end it must equal the number of stored members, or the list
        // holds leftovers and is not marked as known.
        std::size_t index = 0;
        EventParameters parameters;
        Sink(const BaseTracker& tracker, TypeNames& names, bool customKeys)
            : tracker(tracker), names(names), customKeys(customKeys), parameters(names.members.size()) {}
        void Add(std::string_view rawName, AnalyticValue value) override {
            // The members come in the same order every time; a member that differs from the one
            // seen at its place (a CustomEvent's properties) is named afresh.
            if (index == names.members.size()) names.members.emplace_back();
            auto& [raw, snake] = names.members[index++];
            if (raw != rawName) {
                raw = rawName;
                snake = foundation::StringExtension::ToSnakeCase(rawName);
            }
            parameters.Add(customKeys ? tracker.CorrectName(raw, snake) : snake, std::move(value));
        }
    } sink(*this, NamesOf(engine::TypeKey::OfInstance(obj)), customKeys);
    obj.CollectParameters(sink);
    // A CustomEvent's members change with its properties: it is never converted for sharing.
    sink.names.converted = dynamic_cast<const CustomEvent*>(&obj) == nullptr && sink.index == sink.names.members.size();
    // A member of a local object is not moved implicitly; without std::move the map would be
    // copied.
    return std::move(sink.parameters);
}

// Follows the same rule as CorrectName but without the cache, so it also takes names that belong
// to no event type.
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
