#pragma once

#include "platform/analytics/IFirebaseAnalytics.h"
#include "platform/sdk/SdkJournal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The analytics back-end on Linux: every call becomes one journal record ("sdk": "firebase"),
// {"call": "LogEvent", "name": ..., "params": {...}}, {"call": "SetUserProperty", "name", "value"},
// {"call": "SetUserId", "id"}. Like the back-end, it checks event and parameter names against its
// published rules (at most 40 characters of letters, digits and "_", starting with a letter,
// not a reserved prefix; at most 25 parameters, texts of at most 100 characters): a call that
// breaks them is recorded with "rejected": the reason, and a warning is logged.
class LocalFirebaseAnalytics final : public IFirebaseAnalytics {
public:
    static constexpr const char* kSdk = "firebase";

    explicit LocalFirebaseAnalytics(std::shared_ptr<SdkJournal> journal);

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;

    // Why the back-end would drop the event, or none.
    static std::optional<std::string> Violation(const std::string& name, const std::vector<FirebaseParameter>& parameters);

    SdkJournal& Journal() { return *journal_; }

private:
    std::shared_ptr<SdkJournal> journal_;
};

} // namespace platform
