#pragma once

#include "platform/ads/IMobileAds.h"
#include "services/analytics/CoreEvents.h"

#include <string>

namespace services::AdMobRevenue {

// A paid impression of the second network: the paid value is in millionths.
AdsRevenueEvent Event(const platform::AdValue& value, const std::string& adUnit, const std::string& adFormat,
                      const std::string& networkPlacement);

} // namespace services::AdMobRevenue
