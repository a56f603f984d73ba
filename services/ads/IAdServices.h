#pragma once

#include "services/ads/BannerAdsPosition.h"

#include <functional>
#include <string>

namespace services {

// One network's banner, interstitial and rewarded ads.
class IAdServices {
public:
    virtual ~IAdServices() = default;

    virtual std::string AdPlatform() const = 0;
    virtual bool IsAdsInitialized() = 0;
    // Creates the banner once and shows it at that anchor and size.
    virtual void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) = 0;
    // Hides the banner and keeps it.
    virtual void HideBannedAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual bool IsInterstitialAdReady(const std::string& place) = 0;
    virtual void ShowInterstitialAd(const std::string& place) = 0;
    virtual bool IsRewardedAdReady(const std::string& place) = 0;
    // onCompleted runs when the reward is earned, onFailed when the ad ends without one or cannot
    // show; either may be empty.
    virtual void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                std::function<void()> onFailed) = 0;
    // Stores the persisted remove-ads flag.
    virtual void RemoveAds() = 0;
    virtual bool IsRemoveAds() = 0;
};

} // namespace services
