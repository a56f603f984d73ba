/*
 * Holds four ad ids and a dashboard as described fields, and answers the custom id queries of its
 * base with one shared empty map.
 */
#pragma once

#include "services/ads/AdId.h"
#include "services/ads/config/AdNetworkSettings.h"
#include "services/ads/config/Dictionary_AdPlacement_AdId.h"
#include "services/ads/config/YandexDashboard.h"

#include <boost/describe/class.hpp>

namespace services {

// Kept for the asset's shape; no code calls this network.
class YandexSettings : public AdNetworkSettings {
public:
    // All three overrides return a reference to the same member, valid only while this object
    // lives.
    const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return customIds; }
    const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override { return customIds; }
    const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return customIds; }

    AdId mBannerAdId;
    AdId mInterstitialAdId;
    AdId mRewardedAdId;
    AdId mAoaAdId;
    YandexDashboard dashboard;

    // customIds is left out of the list, so field-by-field reading and NotifyAfterDeserialize pass
    // it by.
    BOOST_DESCRIBE_CLASS(YandexSettings, (AdNetworkSettings),
                         (mBannerAdId, mInterstitialAdId, mRewardedAdId, mAoaAdId, dashboard), (), ())

private:
    // The overrides' maps, which nothing sets.
    Dictionary_AdPlacement_AdId customIds;
};

} // namespace services
