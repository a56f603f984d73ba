/*
 * Drives preloading from three sides: a timed loop, the signals sent when an ad was used, and the
 * per-frame Tick. Loop and signals both end in LoadInterstitial or LoadRewarded, which request an
 * ad only if none is ready and start a stopwatch for it. Tick polls the services, and once an ad
 * is ready it stops the stopwatch, tracks the elapsed time and drops the entry. App-open ads are
 * only timed here, not requested. The lists of running stopwatches are the state that links
 * requests to Tick.
 */
#include "services/ads/preload/PreloadAdService.h"

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeKey.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/IAdLoadService.h"
#include "services/ads/config/AdNetworkSettings.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/preload/PreLoadEvent.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/session/UnScaleInGameStopWatchManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace services {

namespace {

// The registered class name of the service behind an interface.
template <class T>
std::string MediationOf(const std::shared_ptr<T>& service) {
    // Dereferences the pointer, so the service must not be null.
    return engine::TypeKey::OfInstance(*service).Name();
}

} // namespace

PreloadAdService::PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices_,
                                   std::shared_ptr<AdServicesConfig> adServicesConfig_,
                                   std::shared_ptr<foundation::SignalBus> signalBus_,
                                   std::shared_ptr<IAnalyticServices> analyticServices_,
                                   std::vector<std::shared_ptr<IAOAAdService>> aOaAdServices_,
                                   std::shared_ptr<UnScaleInGameStopWatchManager> unScaleInGameStopWatchManager_)
    : adLoadServices(std::move(adLoadServices_)),
      adServicesConfig(std::move(adServicesConfig_)),
      signalBus(std::move(signalBus_)),
      analyticServices(std::move(analyticServices_)),
      aOaAdServices(std::move(aOaAdServices_)),
      unScaleInGameStopWatchManager(std::move(unScaleInGameStopWatchManager_)) {}

void PreloadAdService::Initialize() {
    // Runs detached, since Initialize cannot wait for a loop that lasts until Dispose.
    LoadAdsInterval().Forget();
    // The callback is bound to this object, so the returned subscription is kept for Dispose to
    // end.
    subscriptions.Add(signalBus->SubscribeScoped<RewardedAdCompletedSignal>(
        foundation::SignalBus::Callback<RewardedAdCompletedSignal>::Bind(this, &PreloadAdService::OnRewardedAdCompleted,
                                                                         "OnRewardedAdCompleted")));
    subscriptions.Add(signalBus->SubscribeScoped<RewardedSkippedSignal>(
        foundation::SignalBus::Callback<RewardedSkippedSignal>::Bind(this, &PreloadAdService::OnRewardedSkipped,
                                                                     "OnRewardedSkipped")));
    subscriptions.Add(signalBus->SubscribeScoped<InterstitialAdClosedSignal>(
        foundation::SignalBus::Callback<InterstitialAdClosedSignal>::Bind(
            this, &PreloadAdService::OnInterstitialAdClosed, "OnInterstitialAdClosed")));
    // No load request marks the start for app-open ads, so their first measurement counts from
    // here.
    for (const auto& service : aOaAdServices) {
        aoaAdStartTime.push_back(AppOpenWatch{service, unScaleInGameStopWatchManager->StartNew()});
    }
}

void PreloadAdService::Dispose() {
    subscriptions.EndAll();
    lifespan.End();
}

engine::Task<void> PreloadAdService::LoadAdsInterval() {
    // The token is checked before each pass and also handed to the delay, so that Dispose need not
    // wait for the interval to run out.
    const engine::CancellationToken life = lifespan.Token();
    while (!life.IsCancellationRequested()) {
        LoadAllAds();
        // Read at every pass: a remote change applies to the next wait.
        co_await engine::Delay(std::chrono::seconds(adServicesConfig->IntervalLoadAds), engine::DelayType::DeltaTime, engine::LoopTiming::Update,
                               life);
    }
}

void PreloadAdService::LoadAllAds() {
    engine::Log::Info("load ads interval");
    for (const auto& service : adLoadServices) {
        // Skips the whole service, its rewarded ads as well as its interstitials.
        if (service->IsRemoveAds()) continue;
        LoadAllInterstitials(service);
        LoadAllRewarded(service);
    }
}

void PreloadAdService::LoadAllInterstitials(const std::shared_ptr<IAdLoadService>& service) {
    const auto& custom = service->AdNetworkSettings().CustomInterstitialAdIds();
    // Without custom ids there is one request for the service instead of one for each configured
    // placement.
    if (custom.IsEmpty()) {
        LoadInterstitial(service, "");
        return;
    }
    // Only the placement name is passed on; LoadInterstitial asks the service for the matching id
    // itself.
    for (const auto& [placement, id] : custom) LoadInterstitial(service, placement.Name());
}

void PreloadAdService::LoadAllRewarded(const std::shared_ptr<IAdLoadService>& service) {
    const auto& custom = service->AdNetworkSettings().CustomRewardedAdIds();
    if (custom.IsEmpty()) {
        LoadRewarded(service, "");
        return;
    }
    for (const auto& [placement, id] : custom) LoadRewarded(service, placement.Name());
}

void PreloadAdService::StartWatch(std::vector<Pending>& pending, const std::shared_ptr<IAdLoadService>& service,
                                  const std::string& placement) {
    // Service and placement together form the key, so two networks loading the same placement are
    // timed separately. A repeated request keeps the first stopwatch: with requests at 0 and 30
    // seconds and the ad ready at 42, the time counts from 0, not from 30.
    const auto running = std::find_if(pending.begin(), pending.end(), [&](const Pending& entry) {
        return entry.service == service && entry.placement == placement;
    });
    if (running == pending.end()) pending.push_back(Pending{service, placement, unScaleInGameStopWatchManager->StartNew()});
}

void PreloadAdService::LoadInterstitial(const std::shared_ptr<IAdLoadService>& service, const std::string& placement) {
    // A ready ad ends the call here, with no request, no stopwatch and no signal, which makes it
    // harmless to call this on every pass.
    if (service->IsInterstitialAdReady(placement)) return;
    service->LoadInterstitialAd(placement);
    StartWatch(interstitialAdStopwatch, service, placement);
    std::string id;
    // A failed lookup does not stop the signal; clearing the id makes sure it goes out empty and
    // not with something the lookup left behind.
    if (!service->TryGetInterstitialPlacementId(placement, id)) id.clear();
    // Fired for every request, also for one repeated while the earlier stopwatch still runs, so
    // there can be more request signals than timing events.
    signalBus->Fire(AdRequestSignal(
        placement, std::make_shared<AdInfo>(service->AdPlatform(), id, "Interstitial")));
}

// Follows the same steps as LoadInterstitial, but with the rewarded calls and its own stopwatch
// list, so a placement name used for both formats does not collide.
void PreloadAdService::LoadRewarded(const std::shared_ptr<IAdLoadService>& service, const std::string& placement) {
    if (service->IsRewardedAdReady(placement)) return;
    service->LoadRewardAds(placement);
    StartWatch(rewardAdStopwatch, service, placement);
    std::string id;
    if (!service->TryGetRewardPlacementId(placement, id)) id.clear();
    signalBus->Fire(AdRequestSignal(
        placement, std::make_shared<AdInfo>(service->AdPlatform(), id, "Rewarded")));
}

void PreloadAdService::OnInterstitialAdClosed(const InterstitialAdClosedSignal& signal) {
    // Asks every service, not just the one whose ad was shown; those that still have an ad ready
    // for the placement return at once.
    for (const auto& service : std::vector(adLoadServices)) LoadInterstitial(service, signal.Placement);
}

void PreloadAdService::OnRewardedAdCompleted(const RewardedAdCompletedSignal& signal) {
    for (const auto& service : std::vector(adLoadServices)) LoadRewarded(service, signal.Placement);
}

// A skipped ad is reloaded just like a completed one, as either way it has been shown.
void PreloadAdService::OnRewardedSkipped(const RewardedSkippedSignal& signal) {
    for (const auto& service : std::vector(adLoadServices)) LoadRewarded(service, signal.Placement);
}

// Event chooses the analytics type and isReady the readiness check, so one body serves both
// formats. The template is defined in this source file, so its uses have to stay here too.
template <class Event, class IsReady>
void PreloadAdService::ReportReady(std::vector<Pending>& pending, IsReady isReady) {
    // Walks a copy because the body erases from pending, which would invalidate the iterators of a
    // loop over the list itself.
    for (const auto& entry : std::vector<Pending>(pending)) {
        if (!isReady(*entry.service, entry.placement)) continue;
        const auto elapsed = unScaleInGameStopWatchManager->Stop(entry.stopwatch);
        analyticServices->Track(std::make_shared<Event>(entry.placement, elapsed, MediationOf(entry.service)));
        // Matches by stopwatch, so an entry for the same placement on another service stays and is
        // timed on.
        std::erase_if(pending, [&](const Pending& other) { return other.stopwatch == entry.stopwatch; });
    }
}

void PreloadAdService::Tick() {
    ReportReady<PreLoadInter>(interstitialAdStopwatch, [](IAdLoadService& service, const std::string& placement) {
        return service.IsInterstitialAdReady(placement);
    });
    ReportReady<PreLoadReward>(rewardAdStopwatch, [](IAdLoadService& service, const std::string& placement) {
        return service.IsRewardedAdReady(placement);
    });
    for (const auto& service : aOaAdServices) {
        // An entry in aoaAdStartTime means the service is being timed. It is dropped when the ad
        // becomes ready and added again once the service is no longer ready, so each wait is
        // reported once, however many frames the ad then stays ready.
        const auto recorded = std::find_if(aoaAdStartTime.begin(), aoaAdStartTime.end(),
                                           [&](const AppOpenWatch& watch) { return watch.service == service; });
        if (!service->IsAOAReady()) {
            if (recorded == aoaAdStartTime.end()) {
                // Growing the vector can invalidate recorded, which is not used again before the
                // continue.
                aoaAdStartTime.push_back(AppOpenWatch{service, unScaleInGameStopWatchManager->StartNew()});
            }
            continue;
        }
        // Ready and without an entry: this wait was already reported in an earlier frame.
        if (recorded == aoaAdStartTime.end()) continue;
        // Copied out first, because the erase below invalidates recorded.
        const auto stopwatch = recorded->stopwatch;
        aoaAdStartTime.erase(recorded);
        const auto elapsed = unScaleInGameStopWatchManager->Stop(stopwatch);
        analyticServices->Track(std::make_shared<PreLoadAOA>("", elapsed, MediationOf(service)));
    }
}

// The three interfaces match the ways this class is driven: Initialize, Tick and Dispose.
ENGINE_REGISTER_TYPE(PreloadAdService, "Vusk.Ads.") {
    module.Class<PreloadAdService>(names)
        .Interface<foundation::IInitializable>()
        .Interface<engine::di::ITickable>()
        .Interface<engine::di::IDisposable>();
}

} // namespace services
