/*
 * A plain group of options and ids, with testing and logging off and location use on by default.
 */
#pragma once

#include "services/ads/AdId.h"

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// Kept for the asset's shape; nothing reads it.
class AmazonApplovinSetting {
public:
    bool enableTesting = false;
    bool enableLogging = false;
    bool useGeoLocation = true;
    std::string appId;
    AdId amazonBannerAdId;
    AdId amazonMRecAdId;
    AdId amazonInterstitialAdId;
    AdId amazonRewardedAdId;

    // A field missing from this list still works as a member but is absent for code that walks the
    // description.
    BOOST_DESCRIBE_CLASS(AmazonApplovinSetting, (),
                         (enableTesting, enableLogging, useGeoLocation, appId, amazonBannerAdId, amazonMRecAdId,
                          amazonInterstitialAdId, amazonRewardedAdId),
                         (), ())
};

} // namespace services
