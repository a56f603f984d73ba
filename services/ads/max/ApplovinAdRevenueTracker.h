#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "foundation/di/IInitializable.h"
#include "platform/ads/IMaxSdk.h"
#include "services/ads/IAdRevenueTracker.h"

#include <memory>
#include <string>

namespace foundation {
class SignalBus;
}

namespace services {

class IAnalyticServices;

// Reports every paid impression of the mediation SDK to analytics.
class ApplovinAdRevenueTracker : public IAdRevenueTracker, public foundation::IInitializable {
public:
    using Dependencies = engine::di::Deps<IAnalyticServices, foundation::SignalBus, platform::IMaxSdk>;
    ApplovinAdRevenueTracker(std::shared_ptr<IAnalyticServices> analyticServices,
                             std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<platform::IMaxSdk> maxSdk);

    void Initialize() override;

private:
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::MaxAdInfo& adInfo);

    std::shared_ptr<IAnalyticServices> analyticServices;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<platform::IMaxSdk> maxSdk;
    // Held as long as the tracker: the handlers are on the SDK, which may outlive it.
    engine::Subscriptions subscriptions;
};

} // namespace services
