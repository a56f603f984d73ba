/*
 * Turns analytics calls into journal records and checks events on the way. The LogEvent overloads
 * with no parameter or a single one wrap their arguments in a vector and hand over to the vector
 * overload, which builds the record, asks Violation for a reason and appends. An event that breaks
 * a rule is still written, with the reason added, so the journal shows what was sent. User ids and
 * user properties go to the journal unchecked.
 */
#include "platform/analytics/LocalFirebaseAnalytics.h"

#include "engine/log/Log.h"
#include "engine/text/Ascii.h"

#include <array>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// The messages below spell these limits out as 40, 25 and 100, so a change here needs their texts
// changed too.
constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxParameters = 25;
constexpr std::size_t kMaxTextLength = 100;

// Returns the first broken rule, worded with what in front. The empty check must come first
// because front() on an empty string is undefined. "ga_start" passes the character checks and
// fails on its prefix, while "gaming" passes.
std::optional<std::string> NameViolation(std::string_view what, const std::string& name) {
    static constexpr std::array<std::string_view, 3> kReserved{"firebase_", "google_", "ga_"};
    if (name.empty()) return std::string(what) + " is empty";
    if (name.size() > kMaxNameLength) return std::string(what) + " is longer than 40 characters";
    if (!engine::ascii::IsAlpha(name.front())) return std::string(what) + " does not start with a letter";
    for (const char c : name) {
        if (!engine::ascii::IsAlpha(c) && !engine::ascii::IsDigit(c) && c != '_') return std::string(what) + " has characters other than letters, digits and _";
    }
    for (const auto prefix : kReserved) {
        if (name.starts_with(prefix)) return std::string(what) + " has a reserved prefix";
    }
    return std::nullopt;
}

// The type held by the variant picks the JSON kind, so an integer 3 stays an integer and 3.0 a
// double.
boost::json::value ToJson(const FirebaseParameter& parameter) {
    return std::visit([](const auto& value) { return boost::json::value(value); }, parameter.Value);
}

} // namespace

LocalFirebaseAnalytics::LocalFirebaseAnalytics(std::shared_ptr<SdkJournal> journal) : journal_(std::move(journal)) {}

std::optional<std::string> LocalFirebaseAnalytics::Violation(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    if (auto violation = NameViolation("event name", name)) return violation;
    if (parameters.size() > kMaxParameters) return std::string("more than 25 parameters");
    for (const auto& parameter : parameters) {
        if (auto violation = NameViolation("parameter name", parameter.Name)) return violation;
        // get_if gives null for numbers, so only texts have a length limit: 100 passes, 101 does
        // not.
        if (const auto* text = std::get_if<std::string>(&parameter.Value); text != nullptr && text->size() > kMaxTextLength) {
            return "parameter " + parameter.Name + " is longer than 100 characters";
        }
    }
    return std::nullopt;
}

void LocalFirebaseAnalytics::SetUserId(const std::string& userId) { journal_->Append(kSdk, "SetUserId", {{"id", userId}}); }

void LocalFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    journal_->Append(kSdk, "SetUserProperty", {{"name", name}, {"value", value}});
}

void LocalFirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, std::vector<FirebaseParameter>{}); }

void LocalFirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
    LogEvent(name, std::vector<FirebaseParameter>{{parameterName, value}});
}

void LocalFirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    LogEvent(name, std::vector<FirebaseParameter>{{parameterName, value}});
}

void LocalFirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    LogEvent(name, std::vector<FirebaseParameter>{{parameterName, value}});
}

void LocalFirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    boost::json::object params;
    params.reserve(parameters.size());
    // A repeated name overwrites the earlier value, yet Violation counts both: "level" sent as 1
    // and then 2 is two parameters but one key with 2.
    for (const auto& parameter : parameters) params[parameter.Name] = ToJson(parameter);
    boost::json::object record{{"name", name}, {"params", std::move(params)}};
    if (auto violation = Violation(name, parameters)) {
        // An overlong name is itself a reason to get here, so the log line takes at most its first
        // 40 characters.
        engine::Log::Warning("Firebase: event " + name.substr(0, kMaxNameLength) + " dropped: " + *violation);
        record["rejected"] = *violation;
    }
    journal_->Append(kSdk, "LogEvent", std::move(record));
}

} // namespace platform
