/*
 * Serves banners, MRECs, interstitials, rewarded and app-open ads through the MAX SDK and turns
 * the SDK's events into signals on the bus. Initialize starts a detached coroutine that waits for
 * the SDK, subscribes the handlers and then sets isInit; interstitial and rewarded loads asked for
 * earlier wait in pendingLoads and run after that. The show methods look up an ad unit id in
 * AppLovinSetting, call the SDK and remember the placement, because several handlers report by
 * that memory rather than by the event. Dispose ends the subscriptions and the start-up wait.
 */
#include "services/ads/max/AppLovinAdsWrapper.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/prefs/IPreferenceStore.h"
#include "services/ads/AdSignals.h"
#include "services/ads/AdPlacementHelper.h"
#include "services/ads/AdScreenPositionExtension.h"
#include "services/ads/config/AppLovinSettings.h"
#include "services/ads/config/ThirdPartiesConfig.h"

#include <algorithm>

namespace services {

namespace {

platform::MaxAdViewPosition ToMaxPosition(BannerAdsPosition position) {
    switch (position) {
    case BannerAdsPosition::Top: return platform::MaxAdViewPosition::TopCenter;
    case BannerAdsPosition::Bottom: return platform::MaxAdViewPosition::BottomCenter;
    case BannerAdsPosition::TopLeft: return platform::MaxAdViewPosition::TopLeft;
    case BannerAdsPosition::TopRight: return platform::MaxAdViewPosition::TopRight;
    case BannerAdsPosition::BottomLeft: return platform::MaxAdViewPosition::BottomLeft;
    case BannerAdsPosition::BottomRight: return platform::MaxAdViewPosition::BottomRight;
    }
    // Reached only by a value outside the six cases. The switch has no default label, so a
    // compiler can warn when a new enumerator lacks a case.
    return platform::MaxAdViewPosition::Centered;
}

// The ad's description as the SDK gave it.
std::shared_ptr<AdInfo> Describe(const platform::MaxAdInfo& info, const char* format) {
    // MAX reports revenue in US dollars, so the currency is fixed. The format is the caller's own
    // label, such as "BANNER" or "INTER", and not something read from the SDK's info.
    return std::make_shared<AdInfo>(AppLovinAdsWrapper::kAdPlatform, info.AdUnitIdentifier, format, info.NetworkName,
                                    info.NetworkPlacement, info.Revenue, "USD");
}

} // namespace

// AppLovinSetting is read through the member because the parameter has been moved from by then.
// Members are initialized in declaration order, so thirdPartiesConfig must stay declared before
// AppLovinSetting, and the config passed in must not be null.
AppLovinAdsWrapper::AppLovinAdsWrapper(std::shared_ptr<foundation::ILogService> logService_,
                                       std::shared_ptr<foundation::SignalBus> signalBus_,
                                       std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig_,
                                       std::shared_ptr<platform::IMaxSdk> maxSdk_,
                                       std::shared_ptr<platform::IPreferenceStore> preferences_)
    : logService(std::move(logService_)),
      signalBus(std::move(signalBus_)),
      thirdPartiesConfig(std::move(thirdPartiesConfig_)),
      AppLovinSetting(this->thirdPartiesConfig->AdSettings().AppLovin()),
      maxSdk(std::move(maxSdk_)),
      preferences(std::move(preferences_)) {}

void AppLovinAdsWrapper::Log(const std::string& line) { logService->Log(line, foundation::LogLevel::LOG); }

// Start-up.

void AppLovinAdsWrapper::Initialize() { InitializeSdk().Forget(); }

// Runs detached from Initialize, so other methods can be called while it still waits. The token is
// copied into the coroutine first, and after each await it is checked before any member is
// touched, because Dispose may have ended the lifespan in the meantime.
engine::Task<void> AppLovinAdsWrapper::InitializeSdk() {
    const engine::CancellationToken life = lifespan.Token();
    co_await engine::SwitchToMainThread();
    if (life.IsCancellationRequested()) co_return;
    maxSdk->SetSdkKey(AppLovinSetting.SDKKey());
    maxSdk->InitializeSdk();
    co_await engine::WaitUntil([sdk = maxSdk.get()] { return sdk->IsInitialized(); }, engine::LoopTiming::Update, life);
    if (life.IsCancellationRequested()) co_return;

    SubscribeBanner();
    CreateAllMRec();
    SubscribeMRec();
    SubscribeInterstitial();
    // isInit is still false here, so this load and the rewarded one below are only queued; the
    // loop at the end sends them. If the preloader already asked for the same placement, the queue
    // keeps a single entry.
    InternalLoadInterstitialAd(AdPlacement::Default());
    SubscribeRewarded();
    InternalLoadRewarded(AdPlacement::Default());
    // An empty app-open id turns the format off: no handlers, no load, and IsAOAReady stays false.
    if (const auto aoaId = AOAId(); !aoaId.empty()) {
        Log("orvLog: applovin: InitAOAAds");
        SubscribeAppOpen();
        maxSdk->LoadAppOpenAd(aoaId);
    }
    // Set after the handlers are subscribed, so the events of the queued loads find them, and
    // before the loop below, because with the flag still false each load would go back into the
    // queue instead of to the SDK.
    isInit = true;
    Log("orvLog: AppLovinAdsWrapper has been initialized!");
    // What the preloader asked for while the SDK was starting.
    for (const auto& [rewarded, placement] : std::exchange(pendingLoads, {})) {
        if (rewarded) {
            InternalLoadRewarded(placement);
        } else {
            InternalLoadInterstitialAd(placement);
        }
    }
}

// The handlers capture this, so they must be gone before the object is. Ending the lifespan makes
// a start-up that is still waiting return before it subscribes anything.
void AppLovinAdsWrapper::Dispose() {
    subscriptions.EndAll();
    lifespan.End();
}

void AppLovinAdsWrapper::SubscribeBanner() {
    auto& events = maxSdk->Banner();
    subscriptions.Add(events.OnAdLoaded.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(BannerAdLoadedSignal(info.Placement, Describe(info, "BANNER")));
    }));
    // A failed load comes without a MaxAdInfo, so there is no placement to report and the fixed
    // word "empty" takes its place.
    subscriptions.Add(events.OnAdLoadFailed.Subscribe([this](const std::string&, const platform::MaxErrorInfo& error) {
        signalBus->Fire(BannerAdLoadFailedSignal("empty", error.Message));
    }));
    subscriptions.Add(events.OnAdClicked.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(BannerAdClickedSignal(info.Placement, Describe(info, "BANNER")));
    }));
    // Presented and dismissed follow the banner's expanding and collapsing. ShowBannerAd and
    // HideBannedAd fire no signal of their own.
    subscriptions.Add(events.OnAdExpanded.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(BannerAdPresentedSignal(info.Placement));
    }));
    subscriptions.Add(events.OnAdCollapsed.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(BannerAdDismissedSignal(info.Placement));
    }));
}

// MREC signals carry the ad unit id where the banner ones carry a placement, and ShowMREC,
// HideMREC and DestroyMREC keep to the same rule, so subscribers can match them by id.
void AppLovinAdsWrapper::SubscribeMRec() {
    auto& events = maxSdk->MRec();
    subscriptions.Add(events.OnAdLoaded.Subscribe([this](const std::string& adUnitId, const platform::MaxAdInfo& info) {
        maxSdk->StartMRecAutoRefresh(adUnitId);
        signalBus->Fire(MRecAdLoadedSignal(adUnitId, Describe(info, "MREC")));
    }));
    subscriptions.Add(events.OnAdLoadFailed.Subscribe([this](const std::string& adUnitId, const platform::MaxErrorInfo&) {
        // Auto-refresh is stopped before the load is requested by hand; the loaded handler above
        // starts it again once an ad arrives.
        maxSdk->StopMRecAutoRefresh(adUnitId);
        maxSdk->LoadMRec(adUnitId);
        signalBus->Fire(MRecAdLoadFailedSignal(adUnitId));
    }));
    subscriptions.Add(events.OnAdClicked.Subscribe([this](const std::string& adUnitId, const platform::MaxAdInfo& info) {
        signalBus->Fire(MRecAdClickedSignal(adUnitId, Describe(info, "MREC")));
    }));
}

void AppLovinAdsWrapper::SubscribeInterstitial() {
    auto& events = maxSdk->Interstitial();
    // Reports the placement remembered by ShowInterstitialAd and then loads for that same
    // placement, so the next show has an ad to use.
    subscriptions.Add(events.OnAdHidden.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(InterstitialAdClosedSignal(currentShowingInterstitial.Name(), Describe(info, "INTER")));
        InternalLoadInterstitialAd(currentShowingInterstitial);
    }));
    subscriptions.Add(events.OnAdDisplayed.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(InterstitialAdDisplayedSignal(info.Placement, Describe(info, "INTER")));
    }));
    // Reported, so the facade does not wait for a close that never comes.
    subscriptions.Add(events.OnAdDisplayFailed.Subscribe(
        [this](const std::string&, const platform::MaxErrorInfo&, const platform::MaxAdInfo&) {
            signalBus->Fire(InterstitialAdDisplayedFailedSignal(currentShowingInterstitial.Name()));
        }));
    subscriptions.Add(events.OnAdLoaded.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(InterstitialAdLoadedSignal(info.Placement, info.LatencyMillis, Describe(info, "INTER")));
    }));
    // The signal's first value is the ad unit id here, while the loaded signal above passes the
    // placement.
    subscriptions.Add(
        events.OnAdLoadFailed.Subscribe([this](const std::string& adUnitId, const platform::MaxErrorInfo& error) {
            signalBus->Fire(InterstitialAdLoadFailedSignal(adUnitId, error.Message, error.LatencyMillis));
        }));
    subscriptions.Add(events.OnAdClicked.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(InterstitialAdClickedSignal(info.Placement, Describe(info, "INTER")));
    }));
}

void AppLovinAdsWrapper::SubscribeRewarded() {
    auto& events = maxSdk->Rewarded();
    subscriptions.Add(events.OnAdHidden.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        OnRewardedHidden(info);
    }));
    subscriptions.Add(events.OnAdReceivedReward.Subscribe(
        [this](const std::string&, const platform::MaxReward&, const platform::MaxAdInfo&) {
            // Only marks the reward as earned; the callback and the completed signal wait for
            // OnRewardedHidden, when the ad has left the screen. ShowRewardedAd made the entry,
            // and without one the event is dropped.
            if (auto* completed = rewardedCompleted.Find(currentShowingRewarded)) *completed = true;
        }));
    subscriptions.Add(events.OnAdLoaded.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(RewardedAdLoadedSignal(info.Placement, info.LatencyMillis, Describe(info, "REWARDED")));
    }));
    subscriptions.Add(events.OnAdLoadFailed.Subscribe([this](const std::string&, const platform::MaxErrorInfo& error) {
        signalBus->Fire(
            RewardedAdLoadFailedSignal("empty", error.Message, static_cast<float>(error.LatencyMillis)));
    }));
    subscriptions.Add(events.OnAdClicked.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(RewardedAdClickedSignal(info.Placement, Describe(info, "REWARDED")));
    }));
    subscriptions.Add(events.OnAdDisplayed.Subscribe([this](const std::string&, const platform::MaxAdInfo& info) {
        signalBus->Fire(RewardedAdDisplayedSignal(info.Placement, Describe(info, "REWARDED")));
    }));
    // A failed show ends the pending rewarded ad: onFailed runs once and neither callback stays.
    subscriptions.Add(events.OnAdDisplayFailed.Subscribe(
        [this](const std::string& adUnitId, const platform::MaxErrorInfo& error, const platform::MaxAdInfo& info) {
            // Both callbacks are taken out before onFailed runs, so if it starts another rewarded
            // ad, the callbacks of that new show are not wiped here.
            auto onFailed = std::exchange(RewardedAdFailed, nullptr);
            RewardedAdCompletedOneTimeAction = nullptr;
            if (onFailed) onFailed();
            signalBus->Fire(RewardedAdShowFailedSignal(adUnitId, error.Message, Describe(info, "REWARDED")));
        }));
}

// Settles a rewarded ad once it closes. Say "Shop" was shown: its entry starts false, the reward
// event makes it true, and closing runs onCompleted and fires the completed signal. Closed without
// the reward, it stays false, so onFailed runs and the skipped signal fires. Either way a new load
// follows and the closed signal comes last.
void AppLovinAdsWrapper::OnRewardedHidden(const platform::MaxAdInfo& info) {
    const auto description = Describe(info, "REWARDED");
    // Placement and result are copied and both callbacks taken out before any of them runs. A
    // callback may call ShowRewardedAd, which overwrites all of these members, and the rest of
    // this method must still speak of the ad that closed.
    const AdPlacement placement = currentShowingRewarded;
    const auto* earned = rewardedCompleted.Find(placement);
    const bool completed = earned != nullptr && *earned;
    auto onCompleted = std::exchange(RewardedAdCompletedOneTimeAction, nullptr);
    auto onFailed = std::exchange(RewardedAdFailed, nullptr);
    if (completed) {
        if (onCompleted) onCompleted();
        signalBus->Fire(RewardedAdCompletedSignal(placement.Name(), description));
    } else {
        if (onFailed) onFailed();
        signalBus->Fire(RewardedSkippedSignal(placement.Name(), description));
    }
    InternalLoadRewarded(placement);
    signalBus->Fire(RewardedAdClosedSignal(placement.Name(), description));
}

void AppLovinAdsWrapper::SubscribeAppOpen() {
    auto& events = maxSdk->AppOpen();
    subscriptions.Add(events.OnAdHidden.Subscribe([this](const std::string& adUnitId, const platform::MaxAdInfo& info) {
        Log("orvLog: OnAppOpenDismissedEvent: " + adUnitId);
        // Uses the placement kept by ShowAOAAds, since the SDK was given an empty one and its info
        // cannot name it.
        signalBus->Fire(AppOpenFullScreenContentClosedSignal(aoaAdPlacement, Describe(info, "AOA")));
        maxSdk->LoadAppOpenAd(AOAId());
        // Cleared last, so a subscriber that asks IsAOAReady during the Fire above still gets
        // false.
        isShowingAOAAd = false;
    }));
    subscriptions.Add(events.OnAdLoaded.Subscribe([this](const std::string& adUnitId, const platform::MaxAdInfo& info) {
        Log("orvLog: OnAppOpenLoadedEvent: " + adUnitId);
        signalBus->Fire(AppOpenLoadedSignal(adUnitId, Describe(info, "AOA")));
    }));
    subscriptions.Add(
        events.OnAdLoadFailed.Subscribe([this](const std::string& adUnitId, const platform::MaxErrorInfo& error) {
            Log("orvLog: OnAppOpenLoadFailedEvent: " + error.Message);
            signalBus->Fire(AppOpenLoadFailedSignal(adUnitId));
        }));
    subscriptions.Add(events.OnAdClicked.Subscribe([this](const std::string& adUnitId, const platform::MaxAdInfo& info) {
        Log("orvLog: OnAppOpenClickedEvent: " + adUnitId);
        signalBus->Fire(AppOpenClickedSignal(aoaAdPlacement, Describe(info, "AOA")));
    }));
    subscriptions.Add(events.OnAdDisplayed.Subscribe([this](const std::string& adUnitId, const platform::MaxAdInfo& info) {
        Log("orvLog: OnAppOpenDisplayedEvent: " + adUnitId);
        signalBus->Fire(AppOpenFullScreenContentOpenedSignal(aoaAdPlacement, Describe(info, "AOA")));
        isShowingAOAAd = true;
    }));
    // The showing flag needs no reset here, because only the displayed event raises it.
    subscriptions.Add(events.OnAdDisplayFailed.Subscribe(
        [this](const std::string&, const platform::MaxErrorInfo& error, const platform::MaxAdInfo&) {
            Log("orvLog: OnAppOpenDisplayFailedEvent: " + error.Message);
            signalBus->Fire(AppOpenFullScreenContentFailedSignal(aoaAdPlacement, error.Message));
        }));
}

// Banner.

std::optional<std::string> AppLovinAdsWrapper::BannerId(const AdPlacement& placement) const {
    if (placement == AdPlacement::Default()) return AppLovinSetting.DefaultBannerAdId().Id();
    if (const auto* id = AppLovinSetting.CustomBannerAdIds().Find(placement)) return id->Id();
    return std::nullopt;
}

// Reuses the banner when position and size match the last one created. Bottom at 320 by 50 creates
// it the first time; the same call again only shows it; Bottom at 728 by 90 destroys it and
// creates another.
void AppLovinAdsWrapper::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
    // Looked up on each call, so RemoveAds stops later banners, while one already on screen stays
    // until it is hidden or destroyed.
    if (IsRemoveAds()) return;
    const AdPlacement& placement = AdPlacement::Default();
    const auto id = BannerId(placement);
    if (!id) return;
    const BannerSize size(width, height);
    const auto* shape = placementToBanner.Find(placement);
    if (shape != nullptr && shape->first == bannerAdsPosition && shape->second == size) {
        maxSdk->ShowBanner(*id);
        return;
    }
    // Destroying also removes the record in placementToBanner, so the new record has to be written
    // after this call or it would be lost.
    DestroyBannerAd();
    InternalCreateBanner(*id, bannerAdsPosition, size);
    placementToBanner.Set(placement, std::make_pair(bannerAdsPosition, size));
    maxSdk->ShowBanner(*id);
}

void AppLovinAdsWrapper::InternalCreateBanner(const std::string& id, BannerAdsPosition position,
                                              const BannerSize& bannerSize) {
    maxSdk->CreateBanner(id, ToMaxPosition(position));
    // An adaptive banner gets no width from here. The requested size still counts in
    // ShowBannerAd's comparison, so changing it re-creates an adaptive banner too.
    if (!AppLovinSetting.IsAdaptiveBanner()) {
        maxSdk->SetBannerExtraParameter(id, "adaptive_banner", "false");
        maxSdk->SetBannerWidth(id, static_cast<float>(bannerSize.width));
    }
    maxSdk->SetBannerBackgroundColor(id, platform::MaxColor{1.0f, 1.0f, 1.0f, 0.0f});
}

void AppLovinAdsWrapper::HideBannedAd() {
    if (const auto id = BannerId(AdPlacement::Default())) maxSdk->HideBanner(*id);
}

void AppLovinAdsWrapper::DestroyBannerAd() {
    const AdPlacement& placement = AdPlacement::Default();
    const auto id = BannerId(placement);
    if (!id) return;
    maxSdk->DestroyBanner(*id);
    // Without this, the next ShowBannerAd with the same shape would show a banner that no longer
    // exists.
    placementToBanner.Remove(placement);
}

// Interstitials and rewarded ads.

bool AppLovinAdsWrapper::TryGetInterstitialPlacementId(const std::string& placement, std::string& id) {
    return AdPlacementHelper::TryGetPlacementId(placement, &AppLovinSetting.DefaultInterstitialAdId(), &AppLovinSetting.CustomInterstitialAdIds(), id);
}

bool AppLovinAdsWrapper::TryGetRewardPlacementId(const std::string& placement, std::string& id) {
    return AdPlacementHelper::TryGetPlacementId(placement, &AppLovinSetting.DefaultRewardedAdId(), &AppLovinSetting.CustomRewardedAdIds(), id);
}

bool AppLovinAdsWrapper::IsInterstitialAdReady(const std::string& place) {
    std::string id;
    return TryGetInterstitialPlacementId(place, id) && maxSdk->IsInterstitialReady(id);
}

void AppLovinAdsWrapper::ShowInterstitialAd(const std::string& place) {
    const AdPlacement& placement = AdPlacement::PlacementWithName(place);
    std::string id;
    if (!TryGetInterstitialPlacementId(place, id)) return;
    maxSdk->ShowInterstitial(id, placement.Name(), "");
    // Kept for the hidden and display-failed handlers, which name the ad by this placement.
    currentShowingInterstitial = placement;
}

void AppLovinAdsWrapper::LoadInterstitialAd(const std::string& place) {
    InternalLoadInterstitialAd(AdPlacement::PlacementWithName(place));
}

void AppLovinAdsWrapper::LoadRewardAds(const std::string& place) {
    InternalLoadRewarded(AdPlacement::PlacementWithName(place));
}

// The id is checked before the start-up check, so a placement without one never enters the queue.
// A queued load comes back through this method once isInit is true and then reaches the SDK.
void AppLovinAdsWrapper::InternalLoadInterstitialAd(const AdPlacement& placement) {
    std::string id;
    if (!TryGetInterstitialPlacementId(placement.Name(), id)) return;
    if (!isInit) {
        KeepUntilStarted(false, placement);
        return;
    }
    maxSdk->LoadInterstitial(id);
}

void AppLovinAdsWrapper::InternalLoadRewarded(const AdPlacement& placement) {
    std::string id;
    if (!TryGetRewardPlacementId(placement.Name(), id)) return;
    if (!isInit) {
        KeepUntilStarted(true, placement);
        return;
    }
    maxSdk->LoadRewardedAd(id);
}

// Keeps one entry for each pair of kind and placement. Three early requests for the default
// interstitial leave one entry; a rewarded request for the same placement adds a second, because
// the flag differs.
void AppLovinAdsWrapper::KeepUntilStarted(bool rewarded, const AdPlacement& placement) {
    const std::pair<bool, AdPlacement> load(rewarded, placement);
    // Every pass of the preloader asks again while the SDK starts.
    if (std::find(pendingLoads.begin(), pendingLoads.end(), load) == pendingLoads.end()) pendingLoads.push_back(load);
}

bool AppLovinAdsWrapper::IsRewardedAdReady(const std::string& place) {
    std::string id;
    return TryGetRewardPlacementId(place, id) && maxSdk->IsRewardedAdReady(id);
}

void AppLovinAdsWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                        std::function<void()> onFailed) {
    RewardedAdCompletedOneTimeAction = std::move(onCompleted);
    RewardedAdFailed = std::move(onFailed);
    const AdPlacement& placement = AdPlacement::PlacementWithName(place);
    std::string id;
    if (!TryGetRewardPlacementId(place, id)) return;
    // Reset before each show, because the entry keeps its true after a rewarded ad closes;
    // otherwise skipping the next ad for this placement would count as earned.
    rewardedCompleted.Set(placement, false);
    maxSdk->ShowRewardedAd(id, placement.Name(), "");
    currentShowingRewarded = placement;
}

void AppLovinAdsWrapper::RemoveAds() { preferences->SetInt(kRemoveAdsKey, -1); }

// Tests that the key exists and never reads its value, so storing 0 would not bring ads back; the
// key has to be deleted.
bool AppLovinAdsWrapper::IsRemoveAds() { return preferences->HasKey(kRemoveAdsKey); }

const services::AdNetworkSettings& AppLovinAdsWrapper::AdNetworkSettings() const { return AppLovinSetting; }

// MRECs.

void AppLovinAdsWrapper::CreateAllMRec() {
    for (const auto& [placement, adId] : AppLovinSetting.MRECAdIds()) {
        const std::string id = adId.Id();
        if (std::find(idMRecCreating.begin(), idMRecCreating.end(), id) != idMRecCreating.end()) continue;
        idMRecCreating.push_back(id);
        Log(std::string("Check max init ") + (maxSdk->IsInitialized() ? "True" : "False"));
        maxSdk->CreateMRec(id, platform::MaxAdViewPosition::BottomCenter);
    }
}

// The operation name serves only the error line, which tells which call met a placement without an
// id.
std::optional<std::string> AppLovinAdsWrapper::MRecId(const std::string& placement, const char* operation) {
    const auto* adId = AppLovinSetting.MRECAdIds().Find(AdPlacement::PlacementWithName(placement));
    if (adId == nullptr) {
        logService->Error(std::string("orvLog: ApplovinAdsWrapper ") + operation + ": no MREC id for placement " +
                          placement);
        return std::nullopt;
    }
    return adId->Id();
}

// Ready means that the placement has an MREC id in the settings; the SDK is not asked whether an
// ad has loaded, and both positions are ignored.
bool AppLovinAdsWrapper::IsMRECReady(const std::string& placement, AdScreenPosition, AdScreenPosition) {
    const auto* adId = AppLovinSetting.MRECAdIds().Find(AdPlacement::PlacementWithName(placement));
    const bool ready = adId != nullptr;
    const std::string id = ready ? adId->Id() : std::string();
    engine::Log::Info(engine::Format("orvLog: ApplovinAdsWrapper isMRECReady: {0}, placement: {1}, adsId: {2}",
                                     ready ? "True" : "False", placement, id));
    return ready;
}

void AppLovinAdsWrapper::ShowMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) {
    CreateAllMRec();
    const auto id = MRecId(placement, "ShowMREC");
    if (!id) return;
    // Fired on the request, before the SDK shows anything. No MaxAdInfo exists at this point, so
    // the description has only platform, id and format, without network or revenue.
    signalBus->Fire(MRecAdDisplayedSignal(*id, std::make_shared<AdInfo>(kAdPlatform, *id, "MREC")));
    // The position is converted to the engine's coordinates and then to the SDK's using the screen
    // density. The offset joins after that with only FlipY applied, so density does not enter into
    // it.
    const auto p = AdScreenPositionExtension::ToApplovinPosition(
                       AdScreenPositionExtension::CanvasToEngineCoordinateSystem(position), maxSdk->GetScreenDensity()) +
                   AdScreenPositionExtension::FlipY(offset);
    maxSdk->UpdateMRecPosition(*id, p.x, p.y);
    maxSdk->ShowMRec(*id);
}

void AppLovinAdsWrapper::HideMREC(const std::string& placement) {
    const auto id = MRecId(placement, "HideMREC");
    if (!id) return;
    signalBus->Fire(MRecAdDismissedSignal(*id));
    maxSdk->HideMRec(*id);
}

void AppLovinAdsWrapper::DestroyMREC(const std::string& placement) {
    const auto id = MRecId(placement, "DestroyMREC");
    if (!id) return;
    // Forgetting the id lets the next ShowMREC create the view again; left in the list, it would
    // be skipped by CreateAllMRec.
    std::erase(idMRecCreating, *id);
    signalBus->Fire(MRecAdDismissedSignal(*id));
    maxSdk->DestroyMRec(*id);
}

void AppLovinAdsWrapper::HideAllMREC() {
    // Walks a copy, because a subscriber to the dismissed signal may call DestroyMREC, which
    // erases from the list and would break a loop over it.
    for (const auto& id : std::vector<std::string>(idMRecCreating)) {
        signalBus->Fire(MRecAdDismissedSignal(id));
        maxSdk->HideMRec(id);
    }
}

// App-open.

std::string AppLovinAdsWrapper::AOAId() const {
    return AppLovinSetting.DefaultAOAAdId().Id();
}

// The showing flag matters because ShowAOAAds requests the next ad straight away, so the SDK may
// report one ready while the current one is still on screen.
bool AppLovinAdsWrapper::IsAOAReady() {
    const auto id = AOAId();
    return !id.empty() && maxSdk->IsAppOpenAdReady(id) && !isShowingAOAAd;
}

void AppLovinAdsWrapper::ShowAOAAds(const std::string& placement) {
    // Stored before the show, so the opened, closed, clicked and failed signals can name this
    // placement.
    aoaAdPlacement = placement;
    const auto id = AOAId();
    maxSdk->ShowAppOpenAd(id, "", "");
    maxSdk->LoadAppOpenAd(id);
}

// Registers the wrapper under each role it plays, from the ad services to the start-up and dispose
// hooks; a further interface needs its own line here.
ENGINE_REGISTER_TYPE(AppLovinAdsWrapper, "Vusk.Ads.") {
    module.Class<AppLovinAdsWrapper>(names)
        .Interface<IAdServices>()
        .Interface<IMRECAdService>()
        .Interface<IAdLoadService>()
        .Interface<IAOAAdService>()
        .Interface<foundation::IInitializable>()
        .Interface<engine::di::IDisposable>();
}

} // namespace services
