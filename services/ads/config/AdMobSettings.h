/*
 * Holds one network's ad unit ids and options as public fields, with const getters for the ones
 * other code reads. The getters hand out references into this object, so a result is valid only
 * while the settings live. The field list at the end of the class describes the same fields to
 * Boost.Describe.
 */
#pragma once

#include "services/ads/AdId.h"
#include "services/ads/config/AdNetworkSettings.h"
#include "services/ads/config/Dictionary_AdPlacement_AdId.h"
#include "services/ads/config/Dictionary_AdPlacement_CappingTime.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace services {

// The second network's ad unit ids. The editor integration's build options are not kept.
class AdMobSettings : public AdNetworkSettings {
public:
    const AdId& DefaultBannerAdId() const { return mDefaultBannerAdId; }
    const AdId& CollapsibleBannerAdId() const { return mCollapsibleBannerAdId; }
    const AdId& DefaultInterstitialAdId() const { return mDefaultInterstitialAdId; }
    const AdId& DefaultRewardedAdId() const { return mDefaultRewardedAdId; }
    const AdId& AOAAdId() const { return mAoaAdId; }
    // MREC ad unit ids by placement name.
    const Dictionary_AdPlacement_AdId& MRECAdIds() const { return mRECAdIds; }
    bool IsAdaptiveBannerEnabled() const { return mIsAdaptiveBannerEnabled; }

    // These three fill in the base's pure virtual getters, so code holding just an
    // AdNetworkSettings can reach the per-placement maps. The default ids and the MREC map need
    // this type.
    const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return mCustomBannerAdIds; }
    const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override { return mCustomInterstitialAdIds; }
    const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return mCustomRewardedAdIds; }

    // Read by nothing at run time.
    std::string mAndroidAppId;
    std::string mIosAppId;
    bool mEnableTestMode = false;

    AdId mDefaultBannerAdId;
    AdId mCollapsibleBannerAdId;
    AdId mDefaultInterstitialAdId;
    AdId mDefaultRewardedAdId;
    AdId mDefaultRewardedInterstitialAdId; // read by nothing
    AdId mAoaAdId;
    std::vector<AdId> mNativeAdIds; // read by nothing
    Dictionary_AdPlacement_AdId mCustomBannerAdIds;
    Dictionary_AdPlacement_AdId mCustomInterstitialAdIds;
    Dictionary_AdPlacement_CappingTime mCustomInterstitialCappingTime; // read by nothing
    Dictionary_AdPlacement_AdId mCustomRewardedAdIds;
    Dictionary_AdPlacement_AdId mCustomRewardedInterstitialAdIds; // read by nothing
    Dictionary_AdPlacement_AdId mRECAdIds;
    bool mIsAdaptiveBannerEnabled = true;

    // Boost.Describe knows just the members named here: a new field must be added to the list or
    // code that walks the description will not see it. The described name is the field's own name,
    // so renaming a field renames it there too.
    BOOST_DESCRIBE_CLASS(AdMobSettings, (AdNetworkSettings),
                         (mAndroidAppId, mIosAppId, mEnableTestMode, mDefaultBannerAdId, mCollapsibleBannerAdId,
                          mDefaultInterstitialAdId, mDefaultRewardedAdId, mDefaultRewardedInterstitialAdId, mAoaAdId,
                          mNativeAdIds, mCustomBannerAdIds, mCustomInterstitialAdIds, mCustomInterstitialCappingTime,
                          mCustomRewardedAdIds, mCustomRewardedInterstitialAdIds, mRECAdIds, mIsAdaptiveBannerEnabled),
                         (), ())
};

} // namespace services
