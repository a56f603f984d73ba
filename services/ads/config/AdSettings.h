#pragma once

#include "services/ads/BannerAdsPosition.h"
#include "services/ads/config/AdMobSettings.h"
#include "services/ads/config/AppLovinSettings.h"
#include "services/ads/config/BannerLoadStrategy.h"
#include "services/ads/config/Dictionary_AdPlacement_CappingTime.h"
#include "services/ads/config/ImmersiveAdsSetting.h"
#include "services/ads/config/IronSourceSettings.h"
#include "services/ads/config/YandexSettings.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace services {

// The local ad options and the networks' settings. Both network services are used whatever the
// network flags say.
class AdSettings {
public:
    // Anchor of the mediation and collapsible banners.
    BannerAdsPosition BannerPosition() const { return mBannerPosition; }
    // Show the break-ads popup before an interstitial.
    bool EnableBreakAds() const { return enableBreakAds; }
    // Unscaled seconds between the break-ads popup and the interstitial.
    float TimeDelayShowInterBreakAds() const { return timeDelayShowInterBreakAds; }
    float TimeDelayCloseBreakAdsPopup() const { return timeDelayCloseBreakAdsPopup; }
    bool IsBreakAdsRewardCurrency() const { return isBreakAdsRewardCurrency; }
    const std::string& BreakAdsRewardCurrency() const { return breakAdsRewardCurrency; }
    int BreakAdsRewardCurrencyAmount() const { return breakAdsRewardCurrencyAmount; }
    // The interstitial placement shown instead of an app-open ad on resume.
    const std::string& IntersInsteadAoaResumePlacement() const { return mIntersInsteadAoaResumePlacement; }
    services::BannerLoadStrategy BannerLoadStrategy() const { return bannerLoadStrategy; }
    const AdMobSettings& AdMob() const { return mAdMob; }
    const AppLovinSettings& AppLovin() const { return mAppLovin; }

    bool customAtt = false;                 // read by nothing
    std::string attScenePath;               // an editor setting
    BannerAdsPosition mBannerPosition = BannerAdsPosition::Bottom;
    bool enableBreakAds = false;
    float timeDelayShowInterBreakAds = 0.5f;
    float timeDelayCloseBreakAdsPopup = 2.0f;
    bool isBreakAdsRewardCurrency = false;
    std::string breakAdsRewardCurrency = "Coin";
    int breakAdsRewardCurrencyAmount = 1;
    std::string mIntersInsteadAoaResumePlacement = "inter_aoa";
    services::BannerLoadStrategy bannerLoadStrategy = services::BannerLoadStrategy::AfterLoading;
    // Per placement name, an interstitial interval that overrides the remote one.
    Dictionary_AdPlacement_CappingTime CustomInterstitialCappingTime;
    // Read by nothing.
    bool mEnableCollapsibleBanner = false;
    bool mCollapsibleRefreshOnScreenShow = true;
    std::vector<std::string> mCollapsibleIgnoreRefreshOnScreens;
    bool enableAdMob = false;
    AdMobSettings mAdMob;
    bool enableAppLovin = false;
    AppLovinSettings mAppLovin;
    // Data only.
    bool enableIronSource = false;
    IronSourceSettings mIronSource;
    bool enableYandex = false;
    YandexSettings mYandex;
    bool enableImmersiveAds = false;
    ImmersiveAdsSetting mImmersiveAds;

    BOOST_DESCRIBE_CLASS(AdSettings, (),
                         (customAtt, attScenePath, mBannerPosition, enableBreakAds, timeDelayShowInterBreakAds,
                          timeDelayCloseBreakAdsPopup, isBreakAdsRewardCurrency, breakAdsRewardCurrency,
                          breakAdsRewardCurrencyAmount, mIntersInsteadAoaResumePlacement, bannerLoadStrategy,
                          CustomInterstitialCappingTime, mEnableCollapsibleBanner, mCollapsibleRefreshOnScreenShow,
                          mCollapsibleIgnoreRefreshOnScreens, enableAdMob, mAdMob, enableAppLovin, mAppLovin,
                          enableIronSource, mIronSource, enableYandex, mYandex, enableImmersiveAds, mImmersiveAds),
                         (), ())
};

} // namespace services
