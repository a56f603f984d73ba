/*
 * Stands between the game and the ad networks: it decides whether an ad may show, picks the first
 * ready network in the configured order and reports the outcome to the caller. An interstitial
 * request passes CanShowInterstitialAd, then optionally the break-ads lead-in, then
 * InternalShowInterstitial, and its callback waits in a single slot until a closed or failed
 * signal arrives. Rewarded ads hand their callbacks straight to the network. Tick counts the
 * ad-free playing time that the interval checks read, so Initialize and Tick must both run. A
 * resume marker, set around ads and system prompts, is cleared with a delay.
 */
#include "template/ads/QentroAdServiceWrapper.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/AdInfo.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAdServices.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/ads/IBreakAdsLeadIn.h"
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/permissions/PermissionSignals.h"
#include "template/toast/ToastController.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

namespace game_template {

namespace {

// Taken from the runtime type, so logs name the concrete network and not the interface.
std::string ClassNameOf(const services::IAdServices& network) { return engine::TypeKey::OfInstance(network).Name(); }

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The networks in ascending order for one format; a stable sort keeps container order for ties.
std::vector<std::shared_ptr<services::IAdServices>> SortedFor(
    const std::vector<std::shared_ptr<services::IAdServices>>& networks,
    const std::map<std::pair<engine::TypeKey, AdType>, int>& orders, AdType type) {
    auto orderOf = [&](const std::shared_ptr<services::IAdServices>& network) {
        // Keyed by concrete class and format together, so one network can stand first for banners
        // and last for rewarded ads.
        const auto found = orders.find({engine::TypeKey::OfInstance(*network), type});
        return found == orders.end() ? 0 : found->second;
    };
    // Sorts a copy and leaves the container order intact. For example, with networks A, B, C and a
    // single record giving B the order -1, A and C stand at 0 and the result is B, A, C.
    auto sorted = networks;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& left, const auto& right) { return orderOf(left) < orderOf(right); });
    return sorted;
}

} // namespace

QentroAdServiceWrapper::QentroAdServiceWrapper(
    std::vector<std::shared_ptr<services::IAdServices>> adServices_,
    std::vector<std::shared_ptr<services::IMRECAdService>> mrecAdServices_,
    std::shared_ptr<QentroAdsController> qentroAdsController_,
    std::shared_ptr<QentroGameSessionDataController> gameSessionDataController_,
    std::vector<std::shared_ptr<services::IAOAAdService>> aoaAdServices_,
    std::shared_ptr<ToastController> toastController_, std::shared_ptr<QentroLevelDataController> levelDataController_,
    std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig_,
    std::shared_ptr<screens::IScreenManager> screenManager_,
    std::shared_ptr<services::ICollapsibleBannerAd> collapsibleBannerAd_,
    std::shared_ptr<services::IConsentInformation> consentInformation_,
    std::shared_ptr<foundation::ILogService> logService_, std::shared_ptr<services::AdServicesConfig> adServicesConfig_,
    std::shared_ptr<foundation::SignalBus> signalBus_, std::vector<std::shared_ptr<AdServiceOrder>> adServiceOrders,
    std::vector<std::shared_ptr<IBreakAdsLeadIn>> breakAdsLeadIns)
    : adServices(std::move(adServices_)), mrecAdServices(std::move(mrecAdServices_)),
      qentroAdsController(std::move(qentroAdsController_)),
      gameSessionDataController(std::move(gameSessionDataController_)), aoaAdServices(std::move(aoaAdServices_)),
      toastController(std::move(toastController_)), levelDataController(std::move(levelDataController_)),
      thirdPartiesConfig(std::move(thirdPartiesConfig_)), screenManager(std::move(screenManager_)),
      collapsibleBannerAd(std::move(collapsibleBannerAd_)), consentInformation(std::move(consentInformation_)),
      logService(std::move(logService_)), adServicesConfig(std::move(adServicesConfig_)),
      signalBus(std::move(signalBus_)) {
    // The last registered: a game's (or a test's) own lead-in replaces the template's.
    if (!breakAdsLeadIns.empty()) breakAdsLeadIn = breakAdsLeadIns.back();
    // Null records are skipped, and when two records name the same class and format the later one
    // wins.
    std::map<std::pair<engine::TypeKey, AdType>, int> orders;
    for (const auto& record : adServiceOrders) {
        if (record) orders[{record->ServiceType, record->AdType}] = record->Order;
    }
    const auto bannerOrder = SortedFor(adServices, orders, AdType::Banner);
    // Banners use one network only, the first in order; with no networks at all the pointer stays
    // null.
    if (!bannerOrder.empty()) bannerAdService = bannerOrder.front();
    interstitialAdServices = SortedFor(adServices, orders, AdType::Interstitial);
    rewardedAdServices = SortedFor(adServices, orders, AdType::Rewarded);
}

QentroAdServiceWrapper::~QentroAdServiceWrapper() = default;

QentroAdServiceWrapper::SteadyTime QentroAdServiceWrapper::SteadyNow() { return engine::Clock::Current().Monotonic(); }

// Wires the signals to the callback slot, the play timer and the resume marker. The handlers
// capture `this`, so they must be ended through Dispose before the object goes. An interstitial's
// closed and failed signals each have two subscriptions, one for the callback and one for the
// marker.
void QentroAdServiceWrapper::Initialize() {
    using Bus = foundation::SignalBus;
    startLoadingAOATime = SteadyNow();
    auto clearLater = [this] { ClearMarkerLater(); };
    auto setMarker = [this] { SetMarker(); };
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdClosedSignal>(Bus::Action([this] {
        // The callback hears true on close, and the timer restarts here so that the interval
        // counts from the end of the ad. A failed display does not reset it again, but the timer
        // was already zeroed when the ad was requested, so the next unforced attempt still waits.
        FinishInterstitial(true);
        totalNoAdsPlayingTime = 0.0f;
    })));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdDisplayedFailedSignal>(
        Bus::Action([this] { FinishInterstitial(false); })));
    subscriptions.Add(
        signalBus->SubscribeScoped<services::BannerAdPresentedSignal>(Bus::Action([this] { OnBannerAdPresented(); })));
    subscriptions.Add(signalBus->SubscribeScoped<foundation::ApplicationPauseSignal>(
        Bus::Callback<foundation::ApplicationPauseSignal>(
            [this](const foundation::ApplicationPauseSignal& signal) { OnApplicationPause(signal); })));
    subscriptions.Add(signalBus->SubscribeScoped<services::CollapsibleBannerAdLoadFailedSignal>(
        Bus::Action([this] { OnCollapsibleBannerAdLoadFailed(); })));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdDisplayedSignal>(Bus::Action([this] {
        SetMarker();
        // Counted on display and not on request, so an ad that failed to appear leaves the
        // first-ad delay in force.
        ++totalInterstitialAdsShowedInSession;
    })));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardedAdDisplayedSignal>(Bus::Action(setMarker)));
    subscriptions.Add(signalBus->SubscribeScoped<services::AppOpenFullScreenContentOpenedSignal>(Bus::Action(setMarker)));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdClosedSignal>(Bus::Action(clearLater)));
    subscriptions.Add(signalBus->SubscribeScoped<services::InterstitialAdDisplayedFailedSignal>(Bus::Action(clearLater)));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardedAdClosedSignal>(Bus::Action(clearLater)));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardedAdShowFailedSignal>(Bus::Action(clearLater)));
    subscriptions.Add(signalBus->SubscribeScoped<services::RewardInterstitialAdClosedSignal>(Bus::Action(clearLater)));
    subscriptions.Add(signalBus->SubscribeScoped<services::AppOpenFullScreenContentClosedSignal>(Bus::Action(clearLater)));
    // An app-open ad handed over on resume that never displays would keep the marker for good.
    subscriptions.Add(signalBus->SubscribeScoped<services::AppOpenFullScreenContentFailedSignal>(Bus::Action(clearLater)));
    subscriptions.Add(signalBus->SubscribeScoped<services::AttDisplayedSignal>(Bus::Action(setMarker)));
    subscriptions.Add(signalBus->SubscribeScoped<services::AttClosedSignal>(Bus::Action(clearLater)));
    subscriptions.Add(signalBus->SubscribeScoped<OnRequestPermissionStartSignal>(Bus::Action(setMarker)));
    subscriptions.Add(signalBus->SubscribeScoped<OnRequestPermissionCompleteSignal>(Bus::Action(clearLater)));
}

// Ending the lifespan cancels the delays and linked timers that hold its token; rewarded callbacks
// kept by a network check the same token.
void QentroAdServiceWrapper::Dispose() {
    subscriptions.EndAll();
    lifespan.End();
}

void QentroAdServiceWrapper::Tick() {
    // A frame of a second or more (the first after a pause, a hitch) is not play.
    const float frame = engine::Time::UnscaledDeltaTime();
    // A frame of 0.016 seconds is added, one of exactly 1.0 is dropped.
    if (frame < 1.0f) totalNoAdsPlayingTime += frame;
    // Repeats on each tick for as long as the flag is unset and enough sessions have been opened.
    if (!isCheckedShowFirstOpen && gameSessionDataController->OpenTime() >= adServicesConfig->AOAStartSession) {
        CheckShowFirstOpen();
    }
}

bool QentroAdServiceWrapper::IsRemovedAds() const {
    // One network reporting removed ads is enough; with no networks the answer is false.
    return std::any_of(adServices.begin(), adServices.end(), [](const auto& network) { return network->IsRemoveAds(); });
}

services::BannerLoadStrategy QentroAdServiceWrapper::BannerLoadStrategy() const {
    return thirdPartiesConfig->AdSettings().BannerLoadStrategy();
}

// Checks whether ads are removed, whether the placement is active, the start level and the timing,
// in that order. `force` lifts only the timing checks, so a forced request is still refused for an
// inactive placement or a level that is too low. It asks nothing about whether an ad is loaded.
bool QentroAdServiceWrapper::CanShowInterstitialAd(const std::string& place, bool force) {
    const auto& config = *adServicesConfig;
    // An empty entry (the default empty list text, two commas in a row) activates every placement.
    const bool enabled = config.EnableInterstitialAd && (Contains(config.InterstitialAdActivePlacements, "") ||
                                                         Contains(config.InterstitialAdActivePlacements, place));
    const int currentLevel = levelDataController->CurrentLevel();
    logService->Log(engine::Format("orvLog: ShowInterstitialAd1 {0} force {1} EnableInterstitialAd {2} CurrentLevel {3} "
                                   "InterstitialAdStartLevel {4}",
                                   place, force, enabled, currentLevel, config.InterstitialAdStartLevel),
                    foundation::LogLevel::LOG);
    if (IsRemovedAds() || !enabled) return false;
    if (currentLevel < config.InterstitialAdStartLevel) return false;
    float interval = static_cast<float>(config.InterstitialAdInterval);
    // A placement's own capping replaces the general interval when it is zero or more; zero
    // removes the wait, since the playing time is never below it. A negative value keeps the
    // general interval.
    if (const auto* capping = thirdPartiesConfig->AdSettings().CustomInterstitialCappingTime.Find(place);
        capping != nullptr && capping->AndroidCapping >= 0) {
        interval = static_cast<float>(capping->AndroidCapping);
    }
    // An open count below 2 uses the first-session delay, later sessions use the other one. It
    // matters only until an interstitial has been displayed in this session.
    const float firstDelay = static_cast<float>(gameSessionDataController->OpenTime() < 2
                                                    ? config.DelayFirstInterstitialAdInterval
                                                    : config.DelayFirstInterNewSession);
    // Strict comparison: reaching the limit exactly is enough. With an interval of 30, a first
    // delay of 60 and 45 seconds played, the first ad of the session is refused, while one after
    // an earlier display passes.
    const bool beforeInterval = totalNoAdsPlayingTime < interval;
    const bool beforeFirstDelay = totalNoAdsPlayingTime < firstDelay;
    logService->Log(engine::Format("orvLog: ShowInterstitialAd2 {0} force {1} check1 {2} check2 {3}", place, force,
                                   beforeInterval, beforeFirstDelay),
                    foundation::LogLevel::LOG);
    if (!force && (beforeInterval || (totalInterstitialAdsShowedInSession == 0 && beforeFirstDelay))) {
        logService->Warning("InterstitialAd was not passed interval");
        return false;
    }
    return true;
}

// Builds a "name: ready" list for the log, in container order and not in the order in which
// networks are tried.
std::string QentroAdServiceWrapper::ReadinessOf(const std::string& place, bool rewarded) const {
    std::string entries;
    for (const auto& network : adServices) {
        if (!entries.empty()) entries += ", ";
        const bool ready = rewarded ? network->IsRewardedAdReady(place) : network->IsInterstitialAdReady(place);
        entries += engine::Format("{0}: {1}", ClassNameOf(*network), ready);
    }
    return entries;
}

// Returns true once the request is accepted, which does not yet mean that an ad was seen; the
// callback tells that later. On refusal the callback runs with false before this method returns,
// so callers must not act on both the result and the callback.
bool QentroAdServiceWrapper::ShowInterstitialAd(const std::string& place,
                                                std::function<void(bool)> onShowInterstitialFinished, bool force) {
    auto refuse = [&] {
        if (onShowInterstitialFinished) CallSafely("interstitial", [&] { onShowInterstitialFinished(false); });
        return false;
    };
    if (!CanShowInterstitialAd(place, force)) return refuse();
    // Fired before readiness is checked, so eligibility is announced even when no network has an
    // ad loaded.
    signalBus->Fire(services::InterstitialAdEligibleSignal(place));
    logService->Log("orvLog: ShowInterstitialAd " + place + " - " + ReadinessOf(place, false), foundation::LogLevel::LOG);
    // The list is already sorted, so the first ready entry is the preferred one.
    const auto network = std::find_if(interstitialAdServices.begin(), interstitialAdServices.end(),
                                      [&](const auto& candidate) { return candidate->IsInterstitialAdReady(place); });
    if (network == interstitialAdServices.end()) {
        logService->Warning("orvLog: ShowInterstitialAd - InterstitialAd was not loaded");
        return refuse();
    }
    logService->Log("orvLog: ShowInterstitialAd " + place + " - " + ClassNameOf(**network), foundation::LogLevel::LOG);
    if (thirdPartiesConfig->AdSettings().EnableBreakAds()) {
        ShowDelayInter(place, *network, std::move(onShowInterstitialFinished)).Forget();
    } else {
        InternalShowInterstitial(place, *network, std::move(onShowInterstitialFinished));
    }
    return true;
}

// Takes its arguments by value because the coroutine goes on after ShowInterstitialAd has
// returned, when references to the caller's strings would dangle.
engine::Task<void> QentroAdServiceWrapper::ShowDelayInter(std::string place,
                                                          std::shared_ptr<services::IAdServices> network,
                                                          std::function<void(bool)> onShowInterstitialFinished) {
    const engine::CancellationToken life = lifespan.Token();
    bool opened = false;
    // Holds the reason for the warning: the text changes when the popup reports false or throws,
    // and stays as it is when nothing is bound.
    std::string failure = "no break-ads popup is bound";
    if (breakAdsLeadIn) {
        try {
            // The call and the await both sit inside the try, so a popup that fails at once and
            // one that fails later are handled alike.
            auto open = breakAdsLeadIn->OpenBreakAds();
            opened = co_await open;
            if (!opened) failure = "it did not open";
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    // Checked before any member is used again, since Dispose may have run while the popup was
    // opening.
    if (life.IsCancellationRequested()) co_return;
    if (!opened) logService->Warning("orvLog: ShowInterstitialAd - no break-ads popup: " + failure);
    if (opened) {
        const float seconds = thirdPartiesConfig->AdSettings().TimeDelayShowInterBreakAds();
        // Measured in unscaled time, so a game that is slowed or paused by its time scale still
        // reaches the ad.
        auto wait = engine::Delay(std::chrono::duration<float>(seconds), engine::DelayType::UnscaledDeltaTime,
                                  engine::LoopTiming::Update, life);
        co_await wait;
    }
    // The network was ready when the request passed; a lead-in that could not open still shows it,
    // so the callback is never left pending.
    InternalShowInterstitial(place, network, std::move(onShowInterstitialFinished));
}

// The order here matters: bookkeeping, signal and marker come first, then the callback is stored,
// and the network is called last. A network that reports its result from inside the call therefore
// finds the callback already in place.
void QentroAdServiceWrapper::InternalShowInterstitial(const std::string& place,
                                                      const std::shared_ptr<services::IAdServices>& network,
                                                      std::function<void(bool)> onShowInterstitialFinished) {
    totalNoAdsPlayingTime = 0.0f;
    auto adInfo = std::make_shared<services::AdInfo>(network->AdPlatform(), place, "INTER", "", "", 0.0, "USD");
    signalBus->Fire(services::InterstitialAdCalledSignal(place, adInfo));
    qentroAdsController->UpdateWatchedInterstitialAds();
    // Set at the request, without waiting for the displayed signal, which sets it again.
    SetMarker();
    // One slot: the request it would overwrite hears that it was not shown.
    if (auto replaced = std::exchange(onInterstitialFinishedAction, std::move(onShowInterstitialFinished))) {
        CallSafely("interstitial", [&] { replaced(false); });
    }
    network->ShowInterstitialAd(place);
}

void QentroAdServiceWrapper::FinishInterstitial(bool shown) {
    // The slot is emptied before the callback runs. The callback may then start another
    // interstitial without its new entry being wiped, and a repeated signal finds nothing to call
    // twice.
    if (auto callback = std::exchange(onInterstitialFinishedAction, nullptr)) {
        CallSafely("interstitial", [&] { callback(shown); });
    }
}

void QentroAdServiceWrapper::CallSafely(const char* what, const std::function<void()>& callback) {
    // A caller's failure must not keep the later subscribers of the same signal from running.
    try {
        callback();
    } catch (const std::exception& e) {
        // Logs and swallows exceptions derived from std::exception; other thrown types pass
        // through.
        logService->Error(std::string("QentroAdServiceWrapper: the ") + what + " callback failed: " + e.what());
    }
}

// Exactly one of three paths is taken: a free grant, a refusal with a toast, or a request to the
// first ready network.
void QentroAdServiceWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                                            std::function<void()> onFail) {
    const auto& config = *adServicesConfig;
    // When rewarded ads are switched off or the placement is free, the reward is granted at once.
    // No signal is fired and no watched ad is counted, because no ad is involved.
    if (!config.EnableRewardedAd || Contains(config.RewardedAdFreePlacements, place)) {
        if (onComplete) CallSafely("rewarded", onComplete);
        return;
    }
    signalBus->Fire(services::RewardedAdEligibleSignal(place));
    logService->Log("orvLog: ShowRewardedAd " + place + " - " + ReadinessOf(place, true), foundation::LogLevel::LOG);
    const auto network = std::find_if(rewardedAdServices.begin(), rewardedAdServices.end(),
                                      [&](const auto& candidate) { return candidate->IsRewardedAdReady(place); });
    if (network == rewardedAdServices.end()) {
        logService->Warning("Rewarded was not loaded");
        if (onFail) CallSafely("rewarded", onFail);
        // The player sees the toast whether or not the caller passed onFail.
        toastController->ShowToast("There is no Ads!", 0, 0, ToastPosition::Center);
        return;
    }
    logService->Log("orvLog: ShowRewardedAd " + place + " - " + ClassNameOf(**network), foundation::LogLevel::LOG);
    auto adInfo = std::make_shared<services::AdInfo>((*network)->AdPlatform(), place, "REWARDED", "", "", 0.0, "USD");
    signalBus->Fire(services::RewardedAdCalledSignal(place, adInfo));
    qentroAdsController->UpdateWatchedRewardedAds();
    SetMarker();
    // Copied into both lambdas because the network may hold them beyond Dispose. They test the
    // token before touching `this`.
    const engine::CancellationToken life = lifespan.Token();
    auto completed = [this, life, onComplete = std::move(onComplete)] {
        if (life.IsCancellationRequested()) return;
        if (onComplete) CallSafely("rewarded", onComplete);
        // Runs even without an onComplete, so the interstitial interval restarts after a completed
        // rewarded ad whenever the config asks for it.
        if (adServicesConfig->ResetInterAdIntervalAfterRewardAd) totalNoAdsPlayingTime = 0.0f;
    };
    // Stays empty when the caller gave no onFail, so the network receives an empty function and
    // not a wrapper around nothing.
    std::function<void()> failed;
    if (onFail) {
        failed = [this, life, onFail = std::move(onFail)] {
            if (!life.IsCancellationRequested()) CallSafely("rewarded", onFail);
        };
    }
    (*network)->ShowRewardedAd(place, std::move(completed), std::move(failed));
}

// Says whether a network is ready for the place, leaving out the enable switch and the free
// placements. ShowRewardedAd can therefore grant a reward although this returned false.
bool QentroAdServiceWrapper::IsRewardedAdReady(const std::string& place) {
    return std::any_of(adServices.begin(), adServices.end(),
                       [&](const auto& network) { return network->IsRewardedAdReady(place); });
}

// Each call raises the generation, which makes clears that are already waiting out of date. For
// example, an ad sets generation 1 and its close schedules a clear for 1; a permission prompt then
// sets 2, and when the first clear wakes it sees 1 against 2 and leaves the marker set.
void QentroAdServiceWrapper::SetMarker() {
    isResumedFromAnotherServices = true;
    ++markerGeneration;
}

// The generation is read now, at the moment of closing, and not when the delay ends.
void QentroAdServiceWrapper::ClearMarkerLater() { ClearMarkerAfterDelay(markerGeneration).Forget(); }

engine::Task<void> QentroAdServiceWrapper::ClearMarkerAfterDelay(std::uint64_t generation) {
    const engine::CancellationToken life = lifespan.Token();
    // Scaled: it does not run out while the game stands still.
    auto wait = engine::Delay(std::chrono::duration<float>(MarkerClearSeconds), engine::DelayType::DeltaTime,
                              engine::LoopTiming::Update, life);
    co_await wait;
    // A flow that set the marker since this close keeps it.
    if (generation == markerGeneration) isResumedFromAnotherServices = false;
}

// Keeps at most one live timer per slot: the previous one is cancelled before the new source is
// stored. The new source is linked to the lifespan, so Dispose stops it as well as CancelTimer
// does.
std::shared_ptr<engine::CancellationTokenSource> QentroAdServiceWrapper::RestartTimer(
    std::shared_ptr<engine::CancellationTokenSource>& slot) {
    CancelTimer(slot);
    slot = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(lifespan.Token()));
    return slot;
}

void QentroAdServiceWrapper::CancelTimer(std::shared_ptr<engine::CancellationTokenSource>& slot) {
    // Empties the slot before cancelling, so code that runs because of the cancellation already
    // sees the slot as free. An empty slot is left alone.
    if (auto running = std::exchange(slot, nullptr)) running->Cancel();
}

// The token and the function are taken by value so that they live as long as the wait.
engine::Task<void> QentroAdServiceWrapper::RunAfter(float unscaledSeconds, engine::CancellationToken token,
                                                    std::function<void()> then) {
    auto wait = engine::Delay(std::chrono::duration<float>(unscaledSeconds), engine::DelayType::UnscaledDeltaTime,
                              engine::LoopTiming::Update, token);
    co_await wait;
    // A cancelled timer must not run its action, so the token is checked again after the wait.
    if (token.IsCancellationRequested()) co_return;
    then();
}

// Lists the entry-point interfaces in the type entry: start-up, per-frame tick and disposal, the
// three calls this class relies on.
ENGINE_REGISTER_TYPE(QentroAdServiceWrapper, "Qentro.") {
    module.Class<QentroAdServiceWrapper>(names)
        .Interface<foundation::IInitializable, foundation::ITickable, engine::di::IDisposable>();
}

} // namespace game_template
