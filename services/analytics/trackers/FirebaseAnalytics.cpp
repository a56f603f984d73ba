/*
 * Forwards user ids, user properties and events straight to the analytics SDK passed in by the
 * caller; no state is kept, so calls need no order here. The overloads settle the parameter's type
 * at compile time.
 */
#include "services/analytics/trackers/FirebaseAnalytics.h"

#include "services/analytics/AnalyticValueText.h"

namespace services::FirebaseAnalytics {

void SetUserId(platform::IFirebaseAnalytics& sdk, const std::string& userId) { sdk.SetUserId(userId); }

// Makes one SDK call per entry, so an empty set sends nothing.
void SetUserProperty(platform::IFirebaseAnalytics& sdk, const EventParameters& changedProps) {
    for (const auto& [name, value] : changedProps) sdk.SetUserProperty(name, AnalyticValueText::Json(value));
}

void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName) { sdk.LogEvent(eventName); }

void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, std::int64_t value) {
    sdk.LogEvent(eventName, parameter, value);
}

// An int matches this overload exactly; without it such a call would be ambiguous between the
// 64-bit integer and floating-point overloads.
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, std::int32_t value) {
    sdk.LogEvent(eventName, parameter, static_cast<std::int64_t>(value));
}

void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter,
              const std::string& value) {
    sdk.LogEvent(eventName, parameter, value);
}

void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, double value) {
    sdk.LogEvent(eventName, parameter, value);
}

// Widening keeps the float's exact value, not its short decimal form: 0.1f goes out as about
// 0.10000000149.
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, float value) {
    sdk.LogEvent(eventName, parameter, static_cast<double>(value));
}

void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName,
              const std::vector<platform::FirebaseParameter>& parameters) {
    sdk.LogEvent(eventName, parameters);
}

} // namespace services::FirebaseAnalytics
