/*
 * Turns the SDK's revenue callbacks into AdsRevenueEvent objects. Initialize attaches one handler
 * to all five ad formats, and nothing is reported before it has run. Each callback then goes out
 * twice, first as a signal on the bus and then as a tracked analytics event.
 */
#include "services/ads/max/ApplovinAdRevenueTracker.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/IAnalyticServices.h"

#include <utility>

namespace services {

ApplovinAdRevenueTracker::ApplovinAdRevenueTracker(std::shared_ptr<IAnalyticServices> analyticServices_,
                                                   std::shared_ptr<foundation::SignalBus> signalBus_,
                                                   std::shared_ptr<platform::IMaxSdk> maxSdk_)
    : analyticServices(std::move(analyticServices_)), signalBus(std::move(signalBus_)), maxSdk(std::move(maxSdk_)) {}

void ApplovinAdRevenueTracker::Initialize() {
    // One handler can serve all formats because the format is read from adInfo, not from the event
    // that fired.
    const auto handler = [this](const std::string& adUnitId, const platform::MaxAdInfo& adInfo) {
        OnAdRevenuePaidEvent(adUnitId, adInfo);
    };
    subscriptions.Add(maxSdk->Banner().OnAdRevenuePaid.Subscribe(handler));
    subscriptions.Add(maxSdk->Interstitial().OnAdRevenuePaid.Subscribe(handler));
    subscriptions.Add(maxSdk->Rewarded().OnAdRevenuePaid.Subscribe(handler));
    subscriptions.Add(maxSdk->AppOpen().OnAdRevenuePaid.Subscribe(handler));
    subscriptions.Add(maxSdk->MRec().OnAdRevenuePaid.Subscribe(handler));
}

// The ad unit id parameter stays unnamed because adInfo carries the identifier as well.
void ApplovinAdRevenueTracker::OnAdRevenuePaidEvent(const std::string&, const platform::MaxAdInfo& adInfo) {
    AdsRevenueEvent revenue;
    revenue.AdsRevenueSourceId = "applovin_max_sdk";
    revenue.AdNetwork = adInfo.NetworkName;
    revenue.AdUnit = adInfo.AdUnitIdentifier;
    revenue.AdFormat = adInfo.AdFormat;
    revenue.NetworkPlacement = adInfo.NetworkPlacement;
    revenue.Placement = adInfo.Placement;
    // Fixed because MAX reports revenue in US dollars; the amount below is passed on unconverted.
    revenue.Currency = "USD";
    revenue.Revenue = adInfo.Revenue;
    // Has to come before Track: the next statement moves from revenue, and a signal built after it
    // would carry emptied strings.
    signalBus->Fire(AdRevenueSignal(revenue));
    analyticServices->Track(std::make_shared<AdsRevenueEvent>(std::move(revenue)));
}

ENGINE_REGISTER_TYPE(ApplovinAdRevenueTracker, "Vusk.Ads.") {
    module.Class<ApplovinAdRevenueTracker>(names)
        .Interface<IAdRevenueTracker>()
        .Interface<foundation::IInitializable>();
    // Found by its interface when the installer registers every revenue tracker.
    engine::di::Injectable<ApplovinAdRevenueTracker>();
}

} // namespace services
