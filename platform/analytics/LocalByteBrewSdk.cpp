/*
 * Writes events, attributes and ad events to the journal at the call, and plays initialisation and
 * remote values through the dispatcher. A successful initialisation loads the values file and
 * passes it to DeliverValues, which pushed values go through as well, so both are stored and
 * announced alike. Answers may arrive on another thread, so mutex_ guards initialized_, values_
 * and callbacks_.
 */
#include "platform/analytics/LocalByteBrewSdk.h"

#include "engine/log/Log.h"

#include <utility>

namespace platform {

LocalByteBrewSdk::LocalByteBrewSdk(engine::Runtime& runtime, std::shared_ptr<SdkJournal> journal, std::filesystem::path remoteValues)
    : journal_(std::move(journal)), remoteFile_(std::move(remoteValues)), dispatcher_(runtime, CallbackThread::Sdk) {}

void LocalByteBrewSdk::InitializeByteBrew() {
    // A repeated call, even while the first answer is still on its way, adds no journal record and
    // uses up no answer.
    if (initializing_ || IsByteBrewInitialized()) return;
    initializing_ = true;
    journal_->Append(kSdk, "InitializeByteBrew");
    const auto answer = initAnswers_.Next();
    dispatcher_.Deliver(answer, [this, succeeds = answer.succeeds] {
        if (!succeeds) {
            engine::Log::Warning("ByteBrew: initialization failed");
            return;
        }
        {
            // The lock ends with this block because delivering the values takes the same mutex
            // again, and a std::mutex cannot be locked twice by one thread.
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        // The values wait for an answer of their own, so the SDK can be initialised while lookups
        // still return the caller's defaults.
        DeliverValues(RemoteValuesFile::Load(remoteFile_));
    });
}

bool LocalByteBrewSdk::IsByteBrewInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalByteBrewSdk::PushRemoteValues(RemoteValuesFile::Values values) { DeliverValues(std::move(values)); }

void LocalByteBrewSdk::DeliverValues(RemoteValuesFile::Values values) {
    const auto answer = remoteAnswers_.Next();
    dispatcher_.Deliver(answer, [this, answer, values = std::move(values)] {
        // A failed refresh keeps the old values and calls nobody.
        if (!answer.succeeds) return;
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(mutex_);
            // Replaces the whole set: a key missing from the new values falls back to the caller's
            // default.
            values_ = values;
            // Copied so that the callbacks run without the lock. They can then read values or
            // register further callbacks, both of which lock mutex_; a callback added this way
            // waits for the next delivery.
            callbacks = callbacks_;
        }
        for (const auto& callback : callbacks) callback();
    });
}

// Values delivered earlier are not announced to a late caller. Empty functions are turned away
// because calling one would throw.
void LocalByteBrewSdk::RemoteConfigsUpdated(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    callbacks_.push_back(std::move(callback));
}

std::string LocalByteBrewSdk::GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void LocalByteBrewSdk::NewCustomEvent(const std::string& name) { journal_->Append(kSdk, "NewCustomEvent", {{"name", name}}); }

void LocalByteBrewSdk::NewCustomEvent(const std::string& name, const ByteBrewParameters& parameters) {
    boost::json::object params;
    params.reserve(parameters.size());
    // A parameter without a value is written as JSON null, not left out. If a key is repeated, the
    // last value wins: a = 1 followed by a = null is recorded as null.
    for (const auto& [key, value] : parameters) {
        params[key] = value ? boost::json::value(*value) : boost::json::value(nullptr);
    }
    journal_->Append(kSdk, "NewCustomEvent", {{"name", name}, {"params", std::move(params)}});
}

void LocalByteBrewSdk::Attribute(const std::string& key, boost::json::value value) {
    journal_->Append(kSdk, "SetCustomUserDataAttribute", {{"key", key}, {"value", std::move(value)}});
}

// Each overload keeps its type in the journal, so 5 stays a number and true a boolean. Text must
// be passed as a std::string, since a bare literal would convert to bool first.
void LocalByteBrewSdk::SetCustomUserDataAttribute(const std::string& key, const std::string& value) { Attribute(key, boost::json::value(value)); }
void LocalByteBrewSdk::SetCustomUserDataAttribute(const std::string& key, double value) { Attribute(key, boost::json::value(value)); }
void LocalByteBrewSdk::SetCustomUserDataAttribute(const std::string& key, int value) { Attribute(key, boost::json::value(value)); }
void LocalByteBrewSdk::SetCustomUserDataAttribute(const std::string& key, bool value) { Attribute(key, boost::json::value(value)); }

void LocalByteBrewSdk::NewTrackedAdEvent(const std::string& placementType, const std::string& adProvider,
                                         const std::string& adUnitName, const std::string& adLocation, double revenue) {
    journal_->Append(kSdk, "NewTrackedAdEvent",
                     {{"placementType", placementType}, {"adProvider", adProvider}, {"adUnitName", adUnitName},
                      {"adLocation", adLocation}, {"revenue", revenue}});
}

} // namespace platform
