/*
 * Contract for a single collapsible banner, shown at a chosen anchor and kept until it is
 * destroyed.
 */
#pragma once

#include "services/ads/BannerAdsPosition.h"

namespace services {

class ICollapsibleBannerAd {
public:
    virtual ~ICollapsibleBannerAd() = default;

    virtual void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) = 0;
    virtual void DestroyCollapsibleBannerAd() = 0;
};

} // namespace services
