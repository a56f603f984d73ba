/*
 * Runs banner, interstitial, rewarded and collapsible banner ads on the mobile ads SDK and reports
 * their events as signals. A full-screen ad passes through two slots: a load fills the ready slot,
 * and a show moves the ad to the showing slot, where it stays until its closing or failure
 * destroys it. A banner is created on its first show, then moved and shown again until it is
 * destroyed. SDK callbacks hold the service weakly, so a late one fires no signals once the
 * service is gone. Paid impressions go to both the signal bus and analytics.
 */
#include "services/ads/admob/AdMobAdService.h"

#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/text/Guid.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "platform/prefs/IPreferenceStore.h"
#include "services/ads/AdSignals.h"
#include "services/ads/admob/AdMobRevenue.h"
#include "services/ads/AdPlacementHelper.h"
#include "services/ads/config/AdMobSettings.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/IAnalyticServices.h"

#include <chrono>
#include <utility>

namespace services {

namespace {

// Serves as both the ad format and the placement in the collapsible banner's signals and revenue
// events.
constexpr const char* kCollapsible = "COLLAPSIBLE_BANNER";

// Milliseconds of real time since `start`.
std::int64_t ElapsedMillis(std::chrono::nanoseconds start) {
    // The cast drops the fraction, so 1,999,999 ns counts as 1 ms. A monotonic clock keeps the
    // result unaffected by changes to the device's time of day.
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Current().Monotonic() - start).count();
}

std::chrono::nanoseconds Now() { return engine::Clock::Current().Monotonic(); }

} // namespace

// The settings are read through the member, because the parameter has already been moved from;
// this needs thirdPartiesConfig declared before config, as members initialise in declaration
// order. The collapsible banner's request id is made here so that the first request has one even
// when no new id is asked for.
AdMobAdService::AdMobAdService(std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig_,
                               std::shared_ptr<foundation::SignalBus> signalBus_,
                               std::shared_ptr<IAnalyticServices> analyticService_,
                               std::shared_ptr<platform::IMobileAdsSdk> mobileAds_,
                               std::shared_ptr<platform::IPreferenceStore> preferences_)
    : thirdPartiesConfig(std::move(thirdPartiesConfig_)),
      config(this->thirdPartiesConfig->AdSettings().AdMob()),
      signalBus(std::move(signalBus_)),
      analyticService(std::move(analyticService_)),
      mobileAds(std::move(mobileAds_)),
      preferences(std::move(preferences_)),
      collapsibleBannerGuid(engine::Guid::NewGuid().ToString()) {}

std::shared_ptr<AdInfo> AdMobAdService::Info(const std::string& adUnitId, const char* format) const {
    return std::make_shared<AdInfo>(kAdPlatform, adUnitId, format);
}

void AdMobAdService::HandlePaid(const platform::AdValue& value, const std::string& format,
                                const std::string& placement, const std::string& adUnitId) {
    // The order differs from this method's own parameters: the unit id comes first, then the
    // format and the placement. All three are strings, so a swap would still compile.
    auto revenue = AdMobRevenue::Event(value, adUnitId, format, placement);
    signalBus->Fire(AdRevenueSignal(revenue));
    // The move has to come after the signal is built, or the signal would receive an emptied
    // event.
    analyticService->Track(std::make_shared<AdsRevenueEvent>(std::move(revenue)));
}

const services::AdNetworkSettings& AdMobAdService::AdNetworkSettings() const { return config; }

// Banner.

void AdMobAdService::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
    const std::string id = config.DefaultBannerAdId().Id();
    const auto adInfo = Info(id, "BANNER");
    const auto anchor = BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition);
    // An existing banner is only moved and shown, with no new request, and it keeps the size it
    // was created with: one made at 320x50 ignores a later call with 728x90. Call DestroyBannerAd
    // first to get another size.
    if (bannerView != nullptr) {
        bannerView->SetPosition(anchor);
        bannerView->Show();
        return;
    }
    bannerView = mobileAds->CreateBannerView(id, platform::AdSize{width, height}, anchor);
    // The service owns the view and the view holds these handlers, so a strong capture would keep
    // both alive forever. This also requires the service itself to be owned by a shared_ptr;
    // otherwise the weak pointer is empty and the handlers do nothing.
    const std::weak_ptr<AdMobAdService> weak = weak_from_this();
    bannerView->OnBannerAdLoaded.Add([weak, adInfo] {
        if (auto self = weak.lock()) self->signalBus->Fire(BannerAdLoadedSignal("BANNER", adInfo));
    });
    bannerView->OnBannerAdLoadFailed.Add([weak](const platform::LoadAdError& error) {
        if (auto self = weak.lock()) self->signalBus->Fire(BannerAdLoadFailedSignal("BANNER", error.GetMessage()));
    });
    bannerView->OnAdFullScreenContentOpened.Add([weak] {
        if (auto self = weak.lock()) self->signalBus->Fire(BannerAdPresentedSignal("BANNER"));
    });
    bannerView->OnAdFullScreenContentClosed.Add([weak] {
        if (auto self = weak.lock()) self->signalBus->Fire(BannerAdDismissedSignal("BANNER"));
    });
    bannerView->OnAdClicked.Add([weak, adInfo] {
        if (auto self = weak.lock()) self->signalBus->Fire(BannerAdClickedSignal("BANNER", adInfo));
    });
    bannerView->OnAdPaid.Add([weak, id](const platform::AdValue& value) {
        if (auto self = weak.lock()) self->HandlePaid(value, "BANNER", "BANNER", id);
    });
    // The load starts after the handlers are attached, so even an immediate result reaches them.
    bannerView->LoadAd(platform::AdRequest{});
}

void AdMobAdService::HideBannedAd() {
    if (bannerView != nullptr) bannerView->Hide();
}

void AdMobAdService::DestroyBannerAd() {
    if (bannerView == nullptr) return;
    bannerView->Destroy();
    // Clearing the slot makes the next ShowBannerAd create and load a new view instead of showing
    // the destroyed one.
    bannerView.reset();
}

// Interstitials.

bool AdMobAdService::TryGetInterstitialPlacementId(const std::string& placement, std::string& id) {
    return AdPlacementHelper::TryGetPlacementId(placement, &config.DefaultInterstitialAdId(), &config.CustomInterstitialAdIds(), id);
}

// The placement is ignored: one interstitial serves them all, so a load requested for one
// placement makes every other ready too. Holding an ad is not enough, since the SDK may no longer
// be able to show it.
bool AdMobAdService::IsInterstitialAdReady(const std::string&) {
    return interstitialAd != nullptr && interstitialAd->CanShowAd();
}

void AdMobAdService::LoadInterstitialAd(const std::string& place) {
    if (IsInterstitialAdReady(place)) return;
    const auto start = Now();
    const std::string id = config.DefaultInterstitialAdId().Id();
    const std::weak_ptr<AdMobAdService> weak = weak_from_this();
    mobileAds->LoadInterstitialAd(
        id, platform::AdRequest{},
        [weak, place, start, id](std::shared_ptr<platform::IInterstitialAd> ad, std::optional<platform::LoadAdError> error) {
            const auto self = weak.lock();
            if (self == nullptr) return;
            const auto elapsed = ElapsedMillis(start);
            // A missing ad without an error also counts as a failure and is reported with an empty
            // message.
            if (error || ad == nullptr) {
                self->signalBus->Fire(InterstitialAdLoadFailedSignal(place, error ? error->GetMessage() : "", elapsed));
                return;
            }
            self->signalBus->Fire(InterstitialAdLoadedSignal(place, elapsed, self->Info(id, "INTER")));
            // The slot may still hold an ad that can no longer be shown, or one from an
            // overlapping load, as requests in flight are not tracked. It is destroyed before the
            // new one takes its place.
            if (self->interstitialAd != nullptr) self->interstitialAd->Destroy();
            self->interstitialAd = std::move(ad);
        });
}

void AdMobAdService::ShowInterstitialAd(const std::string& place) {
    if (!IsInterstitialAdReady(place)) return;
    const std::string id = config.DefaultInterstitialAdId().Id();
    const auto adInfo = Info(id, "INTER");
    // Emptying the ready slot before the show makes IsInterstitialAdReady false at once, so the
    // next ad can be loaded while this one is on screen.
    auto ad = std::exchange(interstitialAd, nullptr);
    // An earlier ad is still here if neither its closing nor its failure was reported; it gives
    // way to the new one.
    if (showingInterstitialAd != nullptr) showingInterstitialAd->Destroy();
    showingInterstitialAd = ad;
    const std::weak_ptr<AdMobAdService> weak = weak_from_this();
    // The ad stores the handlers that capture this, so a shared pointer would let the ad keep
    // itself alive.
    const std::weak_ptr<platform::IInterstitialAd> shown = ad;
    // Destroyed once its show has ended, and only if it is still the one on screen.
    const auto release = [weak, shown] {
        const auto self = weak.lock();
        const auto ended = shown.lock();
        // If ad B has replaced ad A in the slot, a late close of A finds A expired or different
        // from B, and B is left alone.
        if (self == nullptr || ended == nullptr || self->showingInterstitialAd != ended) return;
        ended->Destroy();
        self->showingInterstitialAd.reset();
    };
    ad->OnAdFullScreenContentOpened.Add([weak, place, adInfo] {
        if (auto self = weak.lock()) self->signalBus->Fire(InterstitialAdDisplayedSignal(place, adInfo));
    });
    ad->OnAdFullScreenContentClosed.Add([weak, place, adInfo, release] {
        // The signal goes out before the release. If a listener starts another show from it, the
        // slot already holds the new ad and the release leaves that one in place.
        if (auto self = weak.lock()) self->signalBus->Fire(InterstitialAdClosedSignal(place, adInfo));
        release();
    });
    ad->OnAdFullScreenContentFailed.Add([weak, place, release](const platform::AdError&) {
        if (auto self = weak.lock()) self->signalBus->Fire(InterstitialAdDisplayedFailedSignal(place));
        release();
    });
    ad->OnAdClicked.Add([weak, place, adInfo] {
        if (auto self = weak.lock()) self->signalBus->Fire(InterstitialAdClickedSignal(place, adInfo));
    });
    ad->OnAdPaid.Add([weak, place, id](const platform::AdValue& value) {
        if (auto self = weak.lock()) self->HandlePaid(value, "INTER", place, id);
    });
    ad->Show();
}

// Rewarded ads.

bool AdMobAdService::TryGetRewardPlacementId(const std::string& placement, std::string& id) {
    return AdPlacementHelper::TryGetPlacementId(placement, &config.DefaultRewardedAdId(), &config.CustomRewardedAdIds(), id);
}

// As with interstitials, the placement is ignored and one rewarded ad serves them all.
bool AdMobAdService::IsRewardedAdReady(const std::string&) { return rewardedAd != nullptr && rewardedAd->CanShowAd(); }

void AdMobAdService::LoadRewardAds(const std::string& place) {
    // A usable ad is kept, so repeated calls make no further request until it is shown or can no
    // longer be shown.
    if (IsRewardedAdReady(place)) return;
    const auto start = Now();
    const std::string id = config.DefaultRewardedAdId().Id();
    const std::weak_ptr<AdMobAdService> weak = weak_from_this();
    mobileAds->LoadRewardedAd(
        id, platform::AdRequest{},
        [weak, place, start, id](std::shared_ptr<platform::IRewardedAd> ad, std::optional<platform::LoadAdError> error) {
            const auto self = weak.lock();
            if (self == nullptr) return;
            const auto elapsed = ElapsedMillis(start);
            if (error || ad == nullptr) {
                // This signal takes the time as a float, still in whole milliseconds: 1250 is
                // passed as 1250.0.
                self->signalBus->Fire(
                    RewardedAdLoadFailedSignal(place, error ? error->GetMessage() : "", static_cast<float>(elapsed)));
                return;
            }
            self->signalBus->Fire(RewardedAdLoadedSignal(place, elapsed, self->Info(id, "REWARDED")));
            if (self->rewardedAd != nullptr) self->rewardedAd->Destroy();
            self->rewardedAd = std::move(ad);
        });
}

void AdMobAdService::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                    std::function<void()> onFailed) {
    if (!IsRewardedAdReady(place)) return;
    const std::string id = config.DefaultRewardedAdId().Id();
    const auto adInfo = Info(id, "REWARDED");
    // The ad leaves the ready slot before it is shown, so it cannot be shown twice and
    // LoadRewardAds can already fetch its successor.
    auto ad = std::exchange(rewardedAd, nullptr);
    if (showingRewardedAd != nullptr) showingRewardedAd->Destroy();
    showingRewardedAd = ad;

    // One show's outcome: the reward, or else onFailed once, whichever way the ad ends.
    struct Show {
        std::function<void()> onCompleted;
        std::function<void()> onFailed;
        // At most one of the two flags is ever set, because each is set only while both are false;
        // the first outcome shuts out the other.
        bool rewarded = false;
        bool ended = false;
    };
    // The reward callback and the end handlers must see the same flags, so they share one object;
    // copying it into each lambda would let both outcomes run.
    auto show = std::make_shared<Show>(Show{std::move(onCompleted), std::move(onFailed)});
    const std::weak_ptr<AdMobAdService> weak = weak_from_this();
    const std::weak_ptr<platform::IRewardedAd> shown = ad;
    const auto release = [weak, shown] {
        const auto self = weak.lock();
        const auto ended = shown.lock();
        if (self == nullptr || ended == nullptr || self->showingRewardedAd != ended) return;
        ended->Destroy();
        self->showingRewardedAd.reset();
    };
    // Skipped and closed once, with onFailed, unless the reward came first.
    const auto endWithoutReward = [weak, place, adInfo, show](bool closed) {
        // After an earned reward the later close callback stops here, as the reward path has
        // already fired the closed signal.
        if (show->rewarded || show->ended) return;
        show->ended = true;
        // The callback that can no longer run is dropped now, which frees what it captured even
        // while the ad still holds its handlers.
        show->onCompleted = nullptr;
        // Taken out of the shared state before it is called, so nothing can run it a second time.
        auto failed = std::exchange(show->onFailed, nullptr);
        if (auto self = weak.lock()) {
            self->signalBus->Fire(RewardedSkippedSignal(place, adInfo));
            // An ad dismissed without a reward fires skipped and then closed; one that failed to
            // show fires only skipped, as it never opened.
            if (closed) self->signalBus->Fire(RewardedAdClosedSignal(place, adInfo));
        }
        // Called outside the check on the service, so the caller still learns the outcome when the
        // service is gone.
        if (failed) failed();
    };
    ad->OnAdFullScreenContentOpened.Add([weak, place, adInfo] {
        if (auto self = weak.lock()) self->signalBus->Fire(RewardedAdDisplayedSignal(place, adInfo));
    });
    ad->OnAdFullScreenContentFailed.Add([endWithoutReward, release](const platform::AdError&) {
        endWithoutReward(false);
        release();
    });
    ad->OnAdFullScreenContentClosed.Add([endWithoutReward, release] {
        endWithoutReward(true);
        // Needed after an earned reward too: endWithoutReward then returns early, but the ad still
        // has to be destroyed and its slot cleared.
        release();
    });
    ad->OnAdClicked.Add([weak, place, adInfo] {
        if (auto self = weak.lock()) self->signalBus->Fire(RewardedAdClickedSignal(place, adInfo));
    });
    // The eligible signal follows the paid impression, not the reward, so it can fire for a show
    // that ends without one.
    ad->OnAdPaid.Add([weak, place](const platform::AdValue&) {
        if (auto self = weak.lock()) self->signalBus->Fire(RewardedAdEligibleSignal(place));
    });
    ad->OnAdPaid.Add([weak, place, id](const platform::AdValue& value) {
        if (auto self = weak.lock()) self->HandlePaid(value, "REWARDED", place, id);
    });
    // The reward's type and amount are not used; earning any reward completes the show.
    ad->Show([weak, place, adInfo, show](const platform::Reward&) {
        if (show->rewarded || show->ended) return;
        show->rewarded = true;
        show->onFailed = nullptr;
        auto completed = std::exchange(show->onCompleted, nullptr);
        if (auto self = weak.lock()) {
            self->signalBus->Fire(RewardedAdCompletedSignal(place, adInfo));
            // Closed is fired together with the reward, possibly while the ad is still on screen,
            // so listeners cannot take it as proof that the screen is free.
            self->signalBus->Fire(RewardedAdClosedSignal(place, adInfo));
        }
        if (completed) completed();
    });
    // Sent once Show has returned, so signals from callbacks that run inside Show come before this
    // one.
    signalBus->Fire(RewardedAdCalledSignal(place, adInfo));
}

// Only the flag is written: banners already on screen stay, and the loads and shows in this class
// do not consult it.
void AdMobAdService::RemoveAds() { preferences->SetInt(kRemoveAdsKey, 1); }

// The key's presence alone decides, so a stored 0 would count as removed as well; undoing the
// removal means deleting the key.
bool AdMobAdService::IsRemoveAds() { return preferences->HasKey(kRemoveAdsKey); }

// The collapsible banner.

void AdMobAdService::ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) {
    const std::string id = config.CollapsibleBannerAdId().Id();
    // Without a configured id the call ends before anything changes, including the request id.
    if (id.empty()) {
        engine::Log::Info(
            "orvLog: ShowCollapsibleBannerAd - CollapsibleBannerAdId is null or empty. Please check the AdMob settings.");
        return;
    }
    // The size matters only when a view is created below; a banner that already exists keeps its
    // own.
    const auto size = config.IsAdaptiveBannerEnabled()
                          ? mobileAds->GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(platform::AdSize::FullWidth)
                          : platform::AdSize::Banner();
    const auto anchor = BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition);
    // The new id reaches the network only with a load. If a banner already exists, it is shown
    // again without a request and the id waits for the next one created.
    if (useNewGuid) collapsibleBannerGuid = engine::Guid::NewGuid().ToString();
    if (collapsibleBannerView != nullptr) {
        collapsibleBannerView->SetPosition(anchor);
        collapsibleBannerView->Show();
        engine::Log::Info("orvLog: ShowCollapsibleBannerAd - Show CollapsibleBanner.");
        return;
    }
    collapsibleBannerView = mobileAds->CreateBannerView(id, size, anchor);
    const auto adInfo = Info(id, kCollapsible);
    const std::weak_ptr<AdMobAdService> weak = weak_from_this();
    collapsibleBannerView->OnBannerAdLoaded.Add([weak, adInfo] {
        const auto self = weak.lock();
        if (self == nullptr) return;
        self->signalBus->Fire(CollapsibleBannerAdLoadedSignal(kCollapsible, adInfo));
        engine::Log::Info("orvLog: OnCollapsibleBannerLoaded");
    });
    collapsibleBannerView->OnBannerAdLoadFailed.Add([weak](const platform::LoadAdError& error) {
        const auto self = weak.lock();
        if (self == nullptr) return;
        engine::Log::Info(std::string("orvLog: OnCollapsibleBannerLoadFailed ") + kCollapsible + " - " +
                          error.GetMessage());
        self->signalBus->Fire(CollapsibleBannerAdLoadFailedSignal(kCollapsible, error.GetMessage()));
    });
    collapsibleBannerView->OnAdFullScreenContentOpened.Add([weak] {
        const auto self = weak.lock();
        if (self == nullptr) return;
        engine::Log::Info("orvLog: OnCollapsibleBannerPresented");
        self->signalBus->Fire(CollapsibleBannerAdPresentedSignal(kCollapsible));
    });
    collapsibleBannerView->OnAdFullScreenContentClosed.Add([weak] {
        if (auto self = weak.lock()) self->signalBus->Fire(CollapsibleBannerAdDismissedSignal(kCollapsible));
    });
    collapsibleBannerView->OnAdClicked.Add([weak, adInfo] {
        if (auto self = weak.lock()) self->signalBus->Fire(CollapsibleBannerAdClickedSignal(kCollapsible, adInfo));
    });
    collapsibleBannerView->OnAdPaid.Add([weak, id](const platform::AdValue& value) {
        if (auto self = weak.lock()) self->HandlePaid(value, kCollapsible, kCollapsible, id);
    });
    platform::AdRequest request;
    // Read after the optional renewal above. A banner destroyed and then shown again with
    // useNewGuid false therefore sends the same id as before.
    request.Extras.emplace_back("collapsible_request_id", collapsibleBannerGuid);
    request.Extras.emplace_back("collapsible", bannerAdsPosition == BannerAdsPosition::Bottom ? "bottom" : "top");
    collapsibleBannerView->LoadAd(request);
    engine::Log::Info("orvLog: ShowCollapsibleBannerAd - Load New CollapsibleBanner.");
}

void AdMobAdService::DestroyCollapsibleBannerAd() {
    // The request id outlives the view; only the view is dropped, so the next show creates and
    // loads another.
    if (collapsibleBannerView != nullptr) {
        collapsibleBannerView->Destroy();
        collapsibleBannerView.reset();
    }
    // Logged even when there was no banner to destroy.
    engine::Log::Info("orvLog: DestroyCollapsibleBannerAd");
}

// Lists the interfaces the registry links to this class, so a newly implemented one has to be
// added here as well. No factory is requested, and the constructor needs its five dependencies
// passed in.
ENGINE_REGISTER_TYPE(AdMobAdService, "Vusk.Ads.") {
    module.Class<AdMobAdService>(names)
        .Interface<IAdServices>()
        .Interface<IAdLoadService>()
        .Interface<ICollapsibleBannerAd>()
        .Interface<foundation::IInitializable>();
}

} // namespace services
