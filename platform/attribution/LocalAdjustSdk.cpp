/*
 * Stands in for the attribution SDK by journalling calls and delivering attributions through a
 * dispatcher. InitSdk has to come first: until then the two Track calls write nothing and
 * ChangeAttribution just stores its value. Report makes the callbacks, using one scripted answer
 * for each delivery.
 */
#include "platform/attribution/LocalAdjustSdk.h"

#include "engine/log/Log.h"

#include <utility>

namespace platform {

LocalAdjustSdk::LocalAdjustSdk(engine::Runtime& runtime, std::shared_ptr<SdkJournal> journal)
    : journal_(std::move(journal)), dispatcher_(runtime, CallbackThread::Sdk) {}

// The values are positional, so reordering the fields of AdjustAttribution would shift them
// without a compile error.
AdjustAttribution LocalAdjustSdk::Organic() { return AdjustAttribution{"Organic", "", "", "", "", "local0", "Organic"}; }

void LocalAdjustSdk::InitSdk(AdjustConfig config) {
    // Counted before the guard, so two calls give a count of 2 but a single journal record, and
    // the first configuration stays.
    ++initCount_;
    if (initialized_) {
        engine::Log::Warning("Adjust: already initialized");
        return;
    }
    config_ = std::move(config);
    initialized_ = true;
    journal_->Append(kSdk, "InitSdk",
                     {{"environment", config_.Environment == AdjustEnvironment::Production ? "production" : "sandbox"},
                      {"sendInBackground", config_.IsSendingInBackgroundEnabled}});
    Report(attribution_);
}

void LocalAdjustSdk::ChangeAttribution(std::optional<AdjustAttribution> attribution) {
    // Stored as well as reported: before initialization this is the value InitSdk will report
    // later.
    attribution_ = attribution;
    if (initialized_) Report(std::move(attribution));
}

void LocalAdjustSdk::Report(std::optional<AdjustAttribution> attribution) {
    auto callback = config_.AttributionChanged;
    // Returning before Next() means that no scripted answer is used up when nobody listens.
    if (!callback) return;
    // The lambda owns copies of the callback and the attribution, so it reads no members on the
    // thread it runs on.
    dispatcher_.Deliver(attributionAnswers_.Next(), [callback = std::move(callback), attribution = std::move(attribution)] {
        callback(attribution);
    });
}

void LocalAdjustSdk::TrackEvent(const AdjustEvent& event) {
    if (!initialized_) {
        engine::Log::Warning("Adjust: event dropped, the SDK is not initialized");
        return;
    }
    boost::json::object params;
    for (const auto& [key, value] : event.CallbackParameters) params[key] = value;
    boost::json::object record{{"token", event.EventToken}, {"params", std::move(params)}};
    // A currency set without a revenue is left out of the record.
    if (event.Revenue) {
        record["revenue"] = *event.Revenue;
        record["currency"] = event.Currency;
    }
    journal_->Append(kSdk, "TrackEvent", std::move(record));
}

void LocalAdjustSdk::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
    if (!initialized_) {
        engine::Log::Warning("Adjust: ad revenue dropped, the SDK is not initialized");
        return;
    }
    // Unlike in TrackEvent, the revenue key is always present and is null when no amount was set.
    journal_->Append(kSdk, "TrackAdRevenue",
                     {{"source", adRevenue.Source},
                      {"revenue", adRevenue.Revenue ? boost::json::value(*adRevenue.Revenue) : boost::json::value(nullptr)},
                      {"currency", adRevenue.Currency},
                      {"network", adRevenue.AdRevenueNetwork},
                      {"unit", adRevenue.AdRevenueUnit},
                      {"placement", adRevenue.AdRevenuePlacement}});
}

} // namespace platform
