#pragma once

#include "services/ads/AdInfo.h"

#include <memory>
#include <string>
#include <utility>

namespace services {

// What every ad signal carries: the placement its firer names and the ad, when there is one.
struct BaseAdsSignal {
    BaseAdsSignal() = default;
    BaseAdsSignal(std::string placement, std::shared_ptr<services::AdInfo> adInfo)
        : Placement(std::move(placement)), AdInfo(std::move(adInfo)) {}

    std::string Placement;
    // Null when the signal carries no ad.
    std::shared_ptr<services::AdInfo> AdInfo;
};

} // namespace services
