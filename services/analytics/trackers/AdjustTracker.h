#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/log/ILogService.h"
#include "platform/attribution/IAdjustSdk.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "services/analytics/BaseTracker.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace services {

// The attribution back-end. Events go out by the operator's event tokens: the customisation maps
// the events that matter to their tokens, every other event goes out under its snake-case name.
// Ad revenue has a call of its own, and the install's attribution comes back to every tracker as
// an "AttributionChanged" event.
class AdjustTracker final : public BaseTracker, public std::enable_shared_from_this<AdjustTracker> {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService, foundation::SignalBus, AnalyticConfig,
                                          AnalyticsEventCustomizationConfig, platform::IAdjustSdk>;
    AdjustTracker(std::shared_ptr<foundation::ILogService> logger, std::shared_ptr<foundation::SignalBus> signalBus,
                  std::shared_ptr<AnalyticConfig> analyticConfig,
                  std::shared_ptr<AnalyticsEventCustomizationConfig> analyticsEventCustomizationConfig,
                  std::shared_ptr<platform::IAdjustSdk> adjust);

    engine::TaskCompletionSource<bool>& TrackerReady() override { return trackerReady; }
    const std::unordered_set<engine::TypeKey>* IgnoreEvents() const override {
        return &analyticsEventCustomizationConfig->IgnoreEvents;
    }
    const std::unordered_set<std::string>* IncludeEvents() const override {
        return &analyticsEventCustomizationConfig->IncludeEvents;
    }
    const std::unordered_map<std::string, std::string>* CustomEventKeys() const override {
        return &analyticsEventCustomizationConfig->CustomEventKeys;
    }
    // Ad revenue never reaches OnEvent.
    const EventDelegates* CustomEventDelegates() const override { return &customEventDelegates; }
    void OnChangedProps(const EventParameters&) override {}
    void OnEvent(const std::string& name, const EventParameters* data) override;
    engine::Task<> TrackerSetup() override;
    void SetUserId(const std::string&) override {}

    void TrackAdsRevenue(const IEvent& trackedEvent, const std::shared_ptr<const EventParameters>& data);
    // Main thread: the SDK's callback is posted here.
    void OnAttributionChanged(const std::optional<platform::AdjustAttribution>& attribution);

private:
    std::string ShownName(const std::string& name) const;

    std::shared_ptr<foundation::ILogService> logger;
    std::shared_ptr<AnalyticsEventCustomizationConfig> analyticsEventCustomizationConfig;
    std::shared_ptr<platform::IAdjustSdk> adjust;
    engine::Runtime& runtime;
    engine::TaskCompletionSource<bool> trackerReady;
    EventDelegates customEventDelegates;
};

} // namespace services
