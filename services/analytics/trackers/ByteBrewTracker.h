#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/analytics/IByteBrewSdk.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "services/analytics/BaseTracker.h"

#include <memory>
#include <string>

namespace services {

// The third analytics back-end: it starts its SDK (whose remote values ByteBrewRemoteConfig
// waits for), sends events as custom events with text parameters, changed user properties as
// user attributes, and every paid ad impression as an ad event.
class ByteBrewTracker final : public BaseTracker {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, AnalyticConfig, AnalyticsEventCustomizationConfig,
                                          platform::IByteBrewSdk>;
    ByteBrewTracker(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig,
                    std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                    std::shared_ptr<platform::IByteBrewSdk> byteBrew);

    engine::TaskCompletionSource<bool>& TrackerReady() override { return trackerReady; }
    const std::unordered_set<engine::TypeKey>* IgnoreEvents() const override { return &customizationConfig->IgnoreEvents; }
    const std::unordered_set<std::string>* IncludeEvents() const override { return &customizationConfig->IncludeEvents; }
    const std::unordered_map<std::string, std::string>* CustomEventKeys() const override {
        return &customizationConfig->CustomEventKeys;
    }
    const EventDelegates* CustomEventDelegates() const override { return &customEventDelegates; }
    void OnChangedProps(const EventParameters& changedProps) override;
    void OnEvent(const std::string& name, const EventParameters* data) override;
    engine::Task<> TrackerSetup() override;
    void SetUserId(const std::string& userId) override;

    void OnAdRevenueSignal(const AdRevenueSignal& signal);

private:
    std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig;
    std::shared_ptr<platform::IByteBrewSdk> byteBrew;
    engine::TaskCompletionSource<bool> trackerReady;
    // Empty: no event class is handled by a delegate.
    EventDelegates customEventDelegates;
    // Reused from event to event, so its texts keep their capacity.
    platform::ByteBrewParameters parameters;
    engine::Subscriptions subscriptions;
};

} // namespace services
