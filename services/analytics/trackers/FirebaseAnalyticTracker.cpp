/*
 * Checks events against the naming and value conventions, then sends them to Firebase with typed
 * parameters. OnEvent tests the event name first, then every parameter through CheckConventions,
 * and one failure withholds the whole event. What passes is logged as JSON and sent by the call
 * that fits the parameter count: none, one or several. User properties and the user id are handed
 * on without these checks.
 */
#include "services/analytics/trackers/FirebaseAnalyticTracker.h"

#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "services/analytics/AnalyticValueText.h"
#include "services/analytics/trackers/FirebaseAnalytics.h"
#include "services/analytics/trackers/FirebaseExtension.h"

#include <type_traits>

namespace services {

namespace {

// The value as the back-end takes it: integers and floats widened, a text as it is, anything
// else (a bool, a null) as its JSON text.
template <class Visitor>
auto VisitTyped(const AnalyticValue& value, Visitor&& visitor) {
    // Whatever the value holds, the visitor sees one of three types: int64, double or string. It
    // must return the same type for all of them, since std::visit allows only one result type.
    return std::visit(
        [&visitor](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) return visitor(std::int64_t{v});
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return visitor(double{v});
            else if constexpr (std::is_same_v<T, std::string>) return visitor(v);
            else return visitor(AnalyticValueText::Json(AnalyticValue(v)));
        },
        value);
}

// For the error log only; a null value shows as empty text, as in "[level, ]".
std::string PairText(const std::string& name, const AnalyticValue& value) {
    return "[" + name + ", " + AnalyticValueText::Text(value).value_or("") + "]";
}

} // namespace

FirebaseAnalyticTracker::FirebaseAnalyticTracker(std::shared_ptr<foundation::SignalBus> signalBus,
                                                 std::shared_ptr<AnalyticConfig> analyticConfig,
                                                 std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                                                 std::shared_ptr<platform::IFirebaseAnalytics> firebase)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig)), customizationConfig(std::move(customizationConfig)),
      firebase(std::move(firebase)) {}

// Nothing is awaited, so readiness is signalled as soon as the task runs. The co_return is what
// makes this function a coroutine and lets it return a Task.
engine::Task<> FirebaseAnalyticTracker::TrackerSetup() {
    trackerReady.TrySetResult(true);
    co_return;
}

void FirebaseAnalyticTracker::SetUserId(const std::string& userId) { FirebaseAnalytics::SetUserId(*firebase, userId); }

void FirebaseAnalyticTracker::OnChangedProps(const EventParameters& changedProps) {
    FirebaseAnalytics::SetUserProperty(*firebase, changedProps);
}

// Goes through the parameters in map order, name before value, and stops at the first failure, so
// later faults in the same event are not logged. The validity text doubles as the reason: anything
// other than Valid is appended to the error line.
bool FirebaseAnalyticTracker::CheckConventions(const EventParameters& data) const {
    for (const auto& [name, value] : data) {
        if (const std::string_view validity = FirebaseExtension::IsNameValid(name); validity != FirebaseExtension::Valid) {
            engine::Log::Error("Parameter name error: " + PairText(name, value) + " " + std::string(validity));
            return false;
        }
        if (const std::string_view validity = FirebaseExtension::IsParameterValueValid(value);
            validity != FirebaseExtension::Valid) {
            engine::Log::Error("Parameter value error: " + AnalyticValueText::Text(value).value_or("") + " " +
                               std::string(validity));
            return false;
        }
    }
    return true;
}

void FirebaseAnalyticTracker::OnEvent(const std::string& name, const EventParameters* data) {
    // Checked before the data, so a bad name is refused even for an event without parameters.
    if (const std::string_view validity = FirebaseExtension::IsNameValid(name); validity != FirebaseExtension::Valid) {
        engine::Log::Error("Firebase: Event name error: " + name + " " + std::string(validity));
        return;
    }
    if (data == nullptr) {
        FirebaseAnalytics::LogEvent(*firebase, name);
        engine::Log::Info("Firebase: OnEvent - " + name);
        return;
    }
    // The event is withheld as a whole; valid parameters are not sent without the faulty one.
    if (!CheckConventions(*data)) return;
    const std::string& json = JsonOf(data);
    std::string line;
    line.reserve(32 + name.size() + json.size());
    line.append("Firebase: OnEvent - ").append(name).append(" - ").append(json);
    engine::Log::Info(line);
    if (data->Count() > 1) {
        // The buffer is fitted to this event and each slot gets a new name and value below, so
        // nothing carries over from the last one.
        parameters.resize(data->Count());
        std::size_t i = 0;
        for (const auto& [parameterName, value] : *data) {
            platform::FirebaseParameter& parameter = parameters[i++];
            parameter.Name = parameterName;
            // The visitor takes its argument by value, so a text is copied out of the const map
            // once and then moved into the parameter.
            VisitTyped(value, [&parameter](auto typed) { parameter.Value = std::move(typed); });
        }
        FirebaseAnalytics::LogEvent(*firebase, name, parameters);
    } else if (data->IsEmpty()) {
        FirebaseAnalytics::LogEvent(*firebase, name);
    } else {
        // Exactly one entry is left at this point, so begin() can be dereferenced. An event with
        // score = 5 held as int32 is sent as "score" with the int64 value 5, without touching the
        // parameter buffer.
        const auto& [parameterName, value] = *data->begin();
        // An init-capture: clang 14 (the fuzz build) cannot capture a structured binding.
        VisitTyped(value, [&, &parameterName = parameterName](const auto& typed) {
            FirebaseAnalytics::LogEvent(*firebase, name, parameterName, typed);
        });
    }
}

ENGINE_REGISTER_TYPE(FirebaseAnalyticTracker, "Vusk.Analytics.") {
    module.Class<FirebaseAnalyticTracker>(names).Base<BaseTracker>().Interface<foundation::IInitializable>();
}

} // namespace services
