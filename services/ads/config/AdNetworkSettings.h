#pragma once

#include "services/ads/config/Dictionary_AdPlacement_AdId.h"

#include <boost/describe/class.hpp>

namespace services {

// A network's ad unit ids per placement, for banners, interstitials and rewarded ads.
class AdNetworkSettings {
public:
    virtual ~AdNetworkSettings() = default;

    virtual const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const = 0;
    virtual const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const = 0;
    virtual const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const = 0;

    BOOST_DESCRIBE_CLASS(AdNetworkSettings, (), (), (), ())
};

} // namespace services
