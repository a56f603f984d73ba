/*
 * Meets the AdNetworkSettings interface with one shared empty map and otherwise just holds
 * described data.
 */
#pragma once

#include "services/ads/AdId.h"
#include "services/ads/config/AdNetworkSettings.h"
#include "services/ads/config/Dictionary_AdPlacement_AdId.h"

#include <boost/describe/class.hpp>

namespace services {

// Kept for the asset's shape; no code calls this network.
class IronSourceSettings : public AdNetworkSettings {
public:
    // All three getters return the same map, which stays empty, so a search for any placement
    // finds no id.
    const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return customIds; }
    const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override { return customIds; }
    const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return customIds; }

    AdId mAppId;
    bool isAdaptiveBanner = true;
    bool enableAdQuality = true;
    AdId bannerId;
    Dictionary_AdPlacement_AdId mRECAdIds;

    // customIds is left out of the described members, so a walk over them does not reach it.
    BOOST_DESCRIBE_CLASS(IronSourceSettings, (AdNetworkSettings),
                         (mAppId, isAdaptiveBanner, enableAdQuality, bannerId, mRECAdIds), (), ())

private:
    // The overrides' maps, which nothing sets.
    Dictionary_AdPlacement_AdId customIds;
};

} // namespace services
