#pragma once

#include "platform/attribution/IAdjustSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkJournal.h"

#include <memory>
#include <optional>

namespace engine {
class Runtime;
}

namespace platform {

// The attribution SDK on Linux. After InitSdk it reports an organic install's attribution once
// (at the next frame by default; scriptable, also from a worker thread). Calls become journal
// records ("sdk": "adjust"): {"call": "InitSdk", "environment", "sendInBackground"} (the app token
// is left out), {"call": "TrackEvent", "token", "params", ["revenue", "currency"]},
// {"call": "TrackAdRevenue", "source", "revenue", "currency", "network", "unit", "placement"}.
// Calls before InitSdk are dropped with a warning, as the SDK drops them.
class LocalAdjustSdk final : public IAdjustSdk {
public:
    static constexpr const char* kSdk = "adjust";

    LocalAdjustSdk(engine::Runtime& runtime, std::shared_ptr<SdkJournal> journal);

    void InitSdk(AdjustConfig config) override;
    void TrackEvent(const AdjustEvent& event) override;
    void TrackAdRevenue(const AdjustAdRevenue& adRevenue) override;

    // Test controls: which attribution the SDK reports (none: a null attribution), and when.
    void SetAttribution(std::optional<AdjustAttribution> attribution) { attribution_ = std::move(attribution); }
    AnswerScript& AttributionAnswers() { return attributionAnswers_; }
    // The SDK reports a changed attribution now (as answered by AttributionAnswers).
    void ChangeAttribution(std::optional<AdjustAttribution> attribution);

    bool IsInitialized() const { return initialized_; }
    int InitCount() const { return initCount_; }
    bool HasAppToken() const { return !config_.AppToken.empty(); }
    const AdjustConfig& Config() const { return config_; }
    SdkJournal& Journal() { return *journal_; }

    static AdjustAttribution Organic();

private:
    void Report(std::optional<AdjustAttribution> attribution);

    std::shared_ptr<SdkJournal> journal_;
    AdjustConfig config_;
    bool initialized_ = false;
    int initCount_ = 0;
    std::optional<AdjustAttribution> attribution_ = Organic();
    AnswerScript attributionAnswers_;
    SdkDispatcher dispatcher_;
};

} // namespace platform
