/*
 * Declares one ad service that answers three interfaces: showing and hiding ads, loading them by
 * place, and a collapsible banner with its own view and guid. Interstitial and rewarded ads each
 * have two slots, one for the loaded ad and one for the ad on screen, so loading and showing do
 * not disturb each other. The class derives from enable_shared_from_this, so an instance has to be
 * owned by a shared_ptr before it can hand out pointers to itself.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/di/IInitializable.h"
#include "platform/ads/IMobileAds.h"
#include "services/ads/IAdLoadService.h"
#include "services/ads/IAdServices.h"
#include "services/ads/ICollapsibleBannerAd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class IPreferenceStore;
}

namespace foundation {
class SignalBus;
}

namespace services {

// Named here only through references and shared_ptr, for which a declaration is enough; code that
// uses their members needs the full headers.
class AdInfo;
class AdMobSettings;
class IAnalyticServices;
class ThirdPartiesConfig;

// The second network's banner, interstitial, rewarded and collapsible banner ads, always with the
// default ad unit ids of the AdMob settings. At most one of each is held; an ad on screen is
// kept until it has closed or failed, however often a newer one loads meanwhile.
class AdMobAdService : public IAdServices,
                       public IAdLoadService,
                       public ICollapsibleBannerAd,
                       public foundation::IInitializable,
                       public std::enable_shared_from_this<AdMobAdService> {
public:
    // The same text is written out in AdMobRevenue.cpp and in AdMobWrapper.cpp, so a change here
    // has to be made there too.
    static constexpr const char* kAdPlatform = "admob_sdk";
    static constexpr const char* kRemoveAdsKey = "ADMOB_REMOVE_ADS";

    using Dependencies = engine::di::Deps<ThirdPartiesConfig, foundation::SignalBus, IAnalyticServices,
                                          platform::IMobileAdsSdk, platform::IPreferenceStore>;
    // The parameters come in the same order as the types in Dependencies; keep both lists in step.
    AdMobAdService(std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig, std::shared_ptr<foundation::SignalBus> signalBus,
                   std::shared_ptr<IAnalyticServices> analyticService, std::shared_ptr<platform::IMobileAdsSdk> mobileAds,
                   std::shared_ptr<platform::IPreferenceStore> preferences);

    // Nothing to start here: AdMobWrapper initializes the SDK.
    void Initialize() override {}

    // IAdServices
    std::string AdPlatform() const override { return kAdPlatform; }
    bool IsAdsInitialized() override { return isInitialized; }
    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;
    bool IsInterstitialAdReady(const std::string& place) override;
    void ShowInterstitialAd(const std::string& place) override;
    bool IsRewardedAdReady(const std::string& place) override;
    void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                        std::function<void()> onFailed) override;
    void RemoveAds() override;
    // AdMobWrapper asks each of its ad services this before it loads an app-open ad, and a single
    // true stops the load.
    bool IsRemoveAds() override;

    // IAdLoadService
    const services::AdNetworkSettings& AdNetworkSettings() const override;
    void LoadRewardAds(const std::string& place) override;
    bool TryGetRewardPlacementId(const std::string& placement, std::string& id) override;
    void LoadInterstitialAd(const std::string& place) override;
    bool TryGetInterstitialPlacementId(const std::string& placement, std::string& id) override;

    // ICollapsibleBannerAd
    void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) override;
    void DestroyCollapsibleBannerAd() override;

    // A reference to the member, so it is valid only while the service lives and shows later
    // changes; copy it to keep a value.
    const std::string& CollapsibleBannerGuid() const { return collapsibleBannerGuid; }

private:
    std::shared_ptr<AdInfo> Info(const std::string& adUnitId, const char* format) const;
    void HandlePaid(const platform::AdValue& value, const std::string& format, const std::string& placement,
                    const std::string& adUnitId);
    std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig;
    // A reference, not a copy, so the settings object has to outlive this service.
    const AdMobSettings& config;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<IAnalyticServices> analyticService;
    std::shared_ptr<platform::IMobileAdsSdk> mobileAds;
    std::shared_ptr<platform::IPreferenceStore> preferences;
    // True from construction, without waiting for the SDK's initialization callback.
    bool isInitialized = true;
    std::shared_ptr<platform::IBannerView> bannerView;
    // A newer load may replace this ad without touching the one in showingInterstitialAd.
    std::shared_ptr<platform::IInterstitialAd> interstitialAd;
    std::shared_ptr<platform::IRewardedAd> rewardedAd;
    // The ads on screen, kept until their closed or failed event.
    std::shared_ptr<platform::IInterstitialAd> showingInterstitialAd;
    std::shared_ptr<platform::IRewardedAd> showingRewardedAd;
    std::shared_ptr<platform::IBannerView> collapsibleBannerView;
    std::string collapsibleBannerGuid;
};

} // namespace services
