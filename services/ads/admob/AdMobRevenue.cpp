/*
 * Turns the SDK's paid value into the revenue event that analytics and signals share.
 */
#include "services/ads/admob/AdMobRevenue.h"

namespace services::AdMobRevenue {

AdsRevenueEvent Event(const platform::AdValue& value, const std::string& adUnit, const std::string& adFormat,
                      const std::string& networkPlacement) {
    AdsRevenueEvent revenue;
    revenue.AdsRevenueSourceId = "admob_sdk";
    revenue.AdNetwork = "AdMob";
    revenue.AdUnit = adUnit;
    revenue.AdFormat = adFormat;
    revenue.NetworkPlacement = networkPlacement;
    revenue.Currency = value.CurrencyCode;
    // Divided as doubles, so amounts below one unit survive: 12'500 millionths become 0.0125.
    revenue.Revenue = static_cast<double>(value.Value) / 1'000'000.0;
    return revenue;
}

} // namespace services::AdMobRevenue
