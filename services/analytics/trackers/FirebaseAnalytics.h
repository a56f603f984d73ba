#pragma once

#include "platform/analytics/IFirebaseAnalytics.h"
#include "services/analytics/AnalyticValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace services::FirebaseAnalytics {

// The analytics back-end's calls as the tracker makes them: 32-bit integers go out as 64-bit
// integers, 32-bit floats as 64-bit floats, user properties as the JSON text of their values.
void SetUserId(platform::IFirebaseAnalytics& sdk, const std::string& userId);
void SetUserProperty(platform::IFirebaseAnalytics& sdk, const EventParameters& changedProps);
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName);
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, std::int64_t value);
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, std::int32_t value);
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, const std::string& value);
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, double value);
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName, const std::string& parameter, float value);
void LogEvent(platform::IFirebaseAnalytics& sdk, const std::string& eventName,
              const std::vector<platform::FirebaseParameter>& parameters);

} // namespace services::FirebaseAnalytics
