/*
 * Holds the account key, default ad unit ids and per-placement id maps as public fields, with
 * const getters in front of most of them. The getters return references into this object, so it
 * must outlive whatever they hand out. Boost.Describe gets the same fields by name.
 */
#pragma once

#include "services/ads/AdId.h"
#include "services/ads/config/AdNetworkSettings.h"
#include "services/ads/config/AmazonApplovinSetting.h"
#include "services/ads/config/Dictionary_AdPlacement_AdId.h"

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// The mediation network's account key and ad unit ids.
class AppLovinSettings : public AdNetworkSettings {
public:
    bool IsAdaptiveBanner() const { return isAdaptiveBanner; }
    // A secret of the account: never logged.
    const std::string& SDKKey() const { return mSDKKey; }
    const AdId& DefaultBannerAdId() const { return mDefaultBannerAdId; }
    const AdId& DefaultInterstitialAdId() const { return mDefaultInterstitialAdId; }
    const AdId& DefaultRewardedAdId() const { return mDefaultRewardedAdId; }
    const AdId& DefaultAOAAdId() const { return mAOAAdId; }
    // MREC ad unit ids by placement name.
    const Dictionary_AdPlacement_AdId& MRECAdIds() const { return mRECAdIds; }

    // The overrides give code that knows just AdNetworkSettings the three custom maps; the key,
    // the default ids and the MREC map are reached through this type.
    const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return mCustomBannerAdIds; }
    const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override { return mCustomInterstitialAdIds; }
    const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return mCustomRewardedAdIds; }

    // Read by nothing.
    bool EnableMAXAdReview = false;
    bool mEnableAPS = false;
    AmazonApplovinSetting amazonApplovinSetting;

    bool isAdaptiveBanner = true;
    std::string mSDKKey;
    AdId mDefaultBannerAdId;
    AdId mDefaultInterstitialAdId;
    AdId mDefaultRewardedAdId;
    AdId mAOAAdId;
    Dictionary_AdPlacement_AdId mRECAdIds;
    Dictionary_AdPlacement_AdId mCustomBannerAdIds;
    Dictionary_AdPlacement_AdId mCustomInterstitialAdIds;
    Dictionary_AdPlacement_AdId mCustomRewardedAdIds;

    // mSDKKey is in this list, so code that walks the described members receives the key too and
    // must keep it out of its output. A new field has to be listed here to be described at all.
    BOOST_DESCRIBE_CLASS(AppLovinSettings, (AdNetworkSettings),
                         (EnableMAXAdReview, mEnableAPS, amazonApplovinSetting, isAdaptiveBanner, mSDKKey,
                          mDefaultBannerAdId, mDefaultInterstitialAdId, mDefaultRewardedAdId, mAOAAdId, mRECAdIds,
                          mCustomBannerAdIds, mCustomInterstitialAdIds, mCustomRewardedAdIds),
                         (), ())
};

} // namespace services
