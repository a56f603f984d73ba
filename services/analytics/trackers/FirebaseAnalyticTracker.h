#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/analytics/IFirebaseAnalytics.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "services/analytics/BaseTracker.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

// The analytics back-end of the game's dashboards: every event and parameter name is checked
// against the back-end's rules before anything is sent, parameters go out typed.
class FirebaseAnalyticTracker final : public BaseTracker {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, AnalyticConfig, AnalyticsEventCustomizationConfig,
                                          platform::IFirebaseAnalytics>;
    FirebaseAnalyticTracker(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig,
                            std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                            std::shared_ptr<platform::IFirebaseAnalytics> firebase);

    engine::TaskCompletionSource<bool>& TrackerReady() override { return trackerReady; }
    const std::unordered_set<engine::TypeKey>* IgnoreEvents() const override { return &customizationConfig->IgnoreEvents; }
    const std::unordered_set<std::string>* IncludeEvents() const override { return &customizationConfig->IncludeEvents; }
    const std::unordered_map<std::string, std::string>* CustomEventKeys() const override {
        return &customizationConfig->CustomEventKeys;
    }
    const EventDelegates* CustomEventDelegates() const override { return nullptr; }
    void OnChangedProps(const EventParameters& changedProps) override;
    void OnEvent(const std::string& name, const EventParameters* data) override;
    // The back-end's app is set up by the remote configuration's dependency check.
    engine::Task<> TrackerSetup() override;
    void SetUserId(const std::string& userId) override;

    // True when every name and value is valid; else one error line for the first one that is not.
    bool CheckConventions(const EventParameters& data) const;

private:
    std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig;
    std::shared_ptr<platform::IFirebaseAnalytics> firebase;
    engine::TaskCompletionSource<bool> trackerReady;
    // Reused from event to event, so its texts keep their capacity.
    std::vector<platform::FirebaseParameter> parameters;
};

} // namespace services
