/*
 * Declares one service that answers four ad interfaces from a single IMaxSdk, so code that shows
 * ads and code that preloads them see the same state. Placement names or AdPlacement values come
 * in, the id helpers turn them into ad unit ids, and the Subscribe methods, one per format, listen
 * for what the SDK reports back. Whether the SDK has started is held in one flag that callers read
 * through IsAdsInitialized. The work for a banner, an interstitial load and a rewarded load sits
 * in protected virtual methods, which a subclass can replace.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "engine/collections/Dictionary.h"
#include "platform/ads/IMaxSdk.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/IAdLoadService.h"
#include "services/ads/IAdServices.h"
#include "services/ads/IMRECAdService.h"
#include "services/ads/config/BannerSize.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class IPreferenceStore;
}

namespace foundation {
class SignalBus;
}

namespace services {

class AppLovinSettings;
class ThirdPartiesConfig;

// The banner, MRECs, interstitials, rewarded and app-open ads of the mediation SDK, with the ad
// unit ids of the AppLovin settings; every SDK callback becomes an ad signal. Loads asked for
// before the SDK has started are kept and made once it has.
class AppLovinAdsWrapper : public IAdServices,
                           public IMRECAdService,
                           public IAdLoadService,
                           public IAOAAdService,
                           public foundation::IInitializable,
                           public engine::di::IDisposable {
public:
    // ApplovinAdRevenueTracker writes the same text as its own literal for the revenue source, so
    // a change here has to be made there too if both are to keep naming one source.
    static constexpr const char* kAdPlatform = "applovin_max_sdk";
    static constexpr const char* kRemoveAdsKey = "EM_REMOVE_ADS";

    using Dependencies = engine::di::Deps<foundation::ILogService, foundation::SignalBus, ThirdPartiesConfig,
                                          platform::IMaxSdk, platform::IPreferenceStore>;
    // The parameters stand in the same order as the types in Dependencies; keep the two lists in
    // step when adding a service.
    AppLovinAdsWrapper(std::shared_ptr<foundation::ILogService> logService,
                       std::shared_ptr<foundation::SignalBus> signalBus,
                       std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig, std::shared_ptr<platform::IMaxSdk> maxSdk,
                       std::shared_ptr<platform::IPreferenceStore> preferences);

    // IAdServices
    std::string AdPlatform() const override { return kAdPlatform; }
    // A plain read of the flag: it neither waits for the SDK nor starts it.
    bool IsAdsInitialized() override { return isInit; }
    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;
    bool IsInterstitialAdReady(const std::string& place) override;
    void ShowInterstitialAd(const std::string& place) override;
    bool IsRewardedAdReady(const std::string& place) override;
    void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                        std::function<void()> onFailed) override;
    void RemoveAds() override;
    bool IsRemoveAds() override;

    // IMRECAdService
    void ShowMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) override;
    bool IsMRECReady(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) override;
    void HideMREC(const std::string& placement) override;
    void DestroyMREC(const std::string& placement) override;
    void HideAllMREC() override;

    // IAdLoadService
    const services::AdNetworkSettings& AdNetworkSettings() const override;
    // PreloadAdService calls this for a placement that is not ready, and again on later passes
    // while it stays so, so repeated calls for one placement are normal.
    void LoadRewardAds(const std::string& place) override;
    // PreloadAdService uses the id only when this returns true; on false it sends its request
    // signal with an empty id.
    bool TryGetRewardPlacementId(const std::string& placement, std::string& id) override;
    void LoadInterstitialAd(const std::string& place) override;
    bool TryGetInterstitialPlacementId(const std::string& placement, std::string& id) override;

    // IAOAAdService
    bool IsAOAReady() override;
    void ShowAOAAds(const std::string& placement) override;

    void Initialize() override;
    void Dispose() override;

    bool IsShowingAOAAd() const { return isShowingAOAAd; }

protected:
    // Takes an ad unit id that is already looked up, whereas the two loads below take the
    // placement.
    virtual void InternalCreateBanner(const std::string& id, BannerAdsPosition position, const BannerSize& bannerSize);
    virtual void InternalLoadInterstitialAd(const AdPlacement& placement);
    virtual void InternalLoadRewarded(const AdPlacement& placement);

private:
    // Returns a task, so the start can stretch over several frames, while Initialize returns void
    // and gives its caller nothing to wait on.
    engine::Task<void> InitializeSdk();
    void SubscribeBanner();
    void SubscribeMRec();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void SubscribeAppOpen();
    void CreateAllMRec();
    // The MREC ad unit id of a configured placement; a logged error and nothing for another.
    std::optional<std::string> MRecId(const std::string& placement, const char* operation);
    // The result can be empty, so a caller has to check it before it has an id to create a banner
    // with.
    std::optional<std::string> BannerId(const AdPlacement& placement) const;
    std::string AOAId() const;
    void OnRewardedHidden(const platform::MaxAdInfo& info);
    void KeepUntilStarted(bool rewarded, const AdPlacement& placement);
    void Log(const std::string& line);

    std::shared_ptr<foundation::ILogService> logService;
    std::shared_ptr<foundation::SignalBus> signalBus;
    // The asset the settings below live in.
    std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig;
    // A reference, not a copy: it stays valid only while thirdPartiesConfig holds the asset. That
    // pointer is declared first, so it is set before this member and released after it; keep the
    // order.
    const AppLovinSettings& AppLovinSetting;
    std::shared_ptr<platform::IMaxSdk> maxSdk;
    std::shared_ptr<platform::IPreferenceStore> preferences;

    AdPlacement currentShowingInterstitial;
    AdPlacement currentShowingRewarded;
    engine::Dictionary<AdPlacement, bool> rewardedCompleted;
    std::vector<std::string> idMRecCreating;
    engine::Dictionary<AdPlacement, std::pair<BannerAdsPosition, BannerSize>> placementToBanner;
    bool isInit = false;
    // One slot for each outcome, not one per placement, so there is room for the callbacks of a
    // single rewarded show at a time.
    std::function<void()> RewardedAdCompletedOneTimeAction;
    std::function<void()> RewardedAdFailed;
    std::string aoaAdPlacement;
    bool isShowingAOAAd = false;
    // Loads asked for before the SDK had started, made once it has: (rewarded, placement).
    std::vector<std::pair<bool, AdPlacement>> pendingLoads;

    // Declared last, these two are destroyed first, while the SDK, the signal bus and the state
    // above still exist.
    engine::Subscriptions subscriptions;
    engine::Lifespan lifespan;
};

} // namespace services
