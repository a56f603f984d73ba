/*
 * Declares the calls through which the game reports a user id, user properties and events to the
 * analytics back-end, with one, several or no parameters per event.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The analytics back-end's typed event parameters: integer, float or text.
struct FirebaseParameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    // Pass a std::int64_t or a double exactly: a plain int converts equally well to both
    // overloads, so the call would be ambiguous and not compile.
    virtual void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, double value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
};

} // namespace platform
