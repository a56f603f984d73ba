// The always-visible formats of the facade: the mediation or collapsible banner, the MREC and the
// collapsible MREC's show / rest cycle.
#include "template/ads/QentroAdServiceWrapper.h"

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/Describe.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/IAdServices.h"
#include "services/ads/ICollapsibleBannerAd.h"
#include "services/ads/IMRECAdService.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/signals/QentroOnUpdateBannerStateSignal.h"
#include "template/signals/QentroOnUpdateCollapMrecStateSignal.h"

#include <vector>

namespace game_template {

// Starts the task and lets go of it, so the caller never learns whether a banner came up.
void QentroAdServiceWrapper::ShowBannerAd(int width, int height, bool forceShowMediation) {
    ShowBannerAdTask(width, height, forceShowMediation).Forget();
}

// Records that a banner is wanted, waits for the network to initialize, then picks one of two
// banner kinds, hides the other and shows the chosen one.
engine::Task<void> QentroAdServiceWrapper::ShowBannerAdTask(int width, int height, bool forceShowMediation) {
    // The code after the wait uses members of this object, so the wait is tied to the object's
    // lifespan.
    const engine::CancellationToken life = lifespan.Token();
    if (IsRemovedAds()) co_return;
    // Set before the wait, so that a HideBannerAd arriving meanwhile can clear it again and the
    // check after the wait sees that.
    isShowBannerAd = true;
    if (!bannerAdService) {
        logService->Warning("orvLog: ShowBannerAd - there is no banner network");
        co_return;
    }
    auto initialized = engine::WaitUntil([network = bannerAdService] { return network->IsAdsInitialized(); },
                                         engine::LoopTiming::Update, life);
    co_await initialized;
    const auto& config = *adServicesConfig;
    logService->Log(engine::Format("orvLog: ShowBannerAd EnableBannerAd {0}, IsShowBannerAd {1}", config.EnableBannerAd,
                                   isShowBannerAd),
                    foundation::LogLevel::LOG);
    // Checked only now because the wait may span many frames: show, then hide, then initialization
    // finishing must leave no banner on screen.
    if (!config.EnableBannerAd || !isShowBannerAd) co_return;
    // Any one of the three is enough for mediation. With collapsible banners enabled and no force,
    // a failed collapsible load is what leads here.
    isMediationBanner = forceShowMediation || !config.EnableCollapsibleBanner || previousCollapsibleBannerAdLoadedFail;
    logService->Log(engine::Format("orvLog: ShowBannerAd EnableCollapsibleBanner {0}, "
                                   "PreviousCollapsibleBannerAdLoadedFail {1}, IsMediationBanner {2}",
                                   config.EnableCollapsibleBanner, previousCollapsibleBannerAdLoadedFail,
                                   isMediationBanner),
                    foundation::LogLevel::LOG);
    const auto position = thirdPartiesConfig->AdSettings().BannerPosition();
    if (isMediationBanner) {
        // Also cancels the refresh timer, so a pending collapsible refresh cannot replace the
        // mediation banner. Listeners get a false state from this call and then true at the end of
        // the task.
        InternalHideCollapsibleBanner();
        bannerAdService->ShowBannerAd(position, width, height);
        logService->Log("orvLog: InternalShowMediationBannerAd", foundation::LogLevel::LOG);
    } else {
        const engine::DateTime now = engine::DateTime::Now();
        // A timer refresh follows the config switch alone; any other show goes by elapsed time.
        // With an interval of 30, a show 12 seconds after the last change gives false, and one
        // after 30 seconds gives true.
        const bool useNewGuid =
            isRefreshingCollapsible
                ? config.CollapsibleBannerExpandOnRefreshEnabled
                : (now - lastCollapsibleBannerChangeGuid).TotalSeconds() >= config.CollapsibleBannerADInterval;
        // The time moves only when the answer was true, so the interval runs from the last change
        // and frequent shows in between do not push it back.
        if (useNewGuid) lastCollapsibleBannerChangeGuid = now;
        InternalHideMediationBanner();
        if (collapsibleBannerAd) collapsibleBannerAd->ShowCollapsibleBannerAd(useNewGuid, position);
        logService->Log(engine::Format("orvLog: ShowCollapsibleBannerAd refreshing: {0}, expandOnRefresh: {1}, "
                                       "useNewGuid: {2}",
                                       isRefreshingCollapsible, config.CollapsibleBannerExpandOnRefreshEnabled,
                                       useNewGuid),
                        foundation::LogLevel::LOG);
        // Used up by this show, so the next one goes by elapsed time unless the timer sets it
        // again.
        isRefreshingCollapsible = false;
        ScheduleCollapsibleRefresh();
    }
    // The failure counts for one show only: the next unforced show tries the collapsible banner
    // again if the config enables it.
    previousCollapsibleBannerAdLoadedFail = false;
    signalBus->Fire(QentroOnUpdateBannerStateSignal(true));
}

// Arms a single delayed show. As that show ends up here again, refreshes repeat: with an interval
// of 20, a show at 0 leads to others at about 20 and 40. The old timer is cancelled before the
// config check, so none survives when refreshing is off.
void QentroAdServiceWrapper::ScheduleCollapsibleRefresh() {
    CancelTimer(refreshCollapsibleCts);
    const auto& config = *adServicesConfig;
    if (config.CollapsibleBannerExpandOnRefreshInterval <= 0 || !config.CollapsibleBannerAutoRefreshEnabled) return;
    const auto timer = RestartTimer(refreshCollapsibleCts);
    RunAfter(static_cast<float>(config.CollapsibleBannerExpandOnRefreshInterval), timer->Token(), [this] {
        // Must be set before the call, because the task reads it when choosing useNewGuid.
        isRefreshingCollapsible = true;
        ShowBannerAd(320, 50, false);
    }).Forget();
}

// Leaves isShowBannerAd alone, so ShowBannerAdTask can use it to switch kinds while a banner is
// still wanted.
void QentroAdServiceWrapper::InternalHideCollapsibleBanner() {
    CancelTimer(refreshCollapsibleCts);
    if (collapsibleBannerAd) collapsibleBannerAd->DestroyCollapsibleBannerAd();
    signalBus->Fire(QentroOnUpdateBannerStateSignal(false));
}

void QentroAdServiceWrapper::InternalHideMediationBanner() {
    if (bannerAdService) {
        bannerAdService->HideBannedAd();
    } else {
        logService->Warning("orvLog: HideBannerAd - there is no banner network");
    }
    signalBus->Fire(QentroOnUpdateBannerStateSignal(false));
}

// Clears the wish first, which also stops a show still waiting for initialization. Both kinds are
// hidden whatever isMediationBanner says, so listeners receive the false state twice.
void QentroAdServiceWrapper::HideBannerAd() {
    isShowBannerAd = false;
    InternalHideCollapsibleBanner();
    InternalHideMediationBanner();
    logService->Log("orvLog: HideBannerAd", foundation::LogLevel::LOG);
}

// With the fallback enabled, the flag set here turns the following show into a mediation banner.
void QentroAdServiceWrapper::OnCollapsibleBannerAdLoadFailed() {
    if (!adServicesConfig->EnableCollapsibleBannerFallback) return;
    previousCollapsibleBannerAdLoadedFail = true;
    ShowBannerAd(320, 50, false);
}

// A banner can appear after the state has changed, so this compares it with the current wish:
// removed ads destroy it, a wanted banner keeps only the chosen kind, and an unwanted one is
// hidden in both kinds.
void QentroAdServiceWrapper::OnBannerAdPresented() {
    if (IsRemovedAds()) {
        if (bannerAdService) bannerAdService->DestroyBannerAd();
        return;
    }
    if (isShowBannerAd) {
        if (isMediationBanner) {
            InternalHideCollapsibleBanner();
        } else {
            InternalHideMediationBanner();
        }
        return;
    }
    InternalHideMediationBanner();
    InternalHideCollapsibleBanner();
}

// Networks are asked in list order and the first ready one wins; if the second and third are
// ready, the second shows the ad.
void QentroAdServiceWrapper::ShowMREC(const std::string& placement, services::AdScreenPosition position,
                                      services::AdScreenPosition offset) {
    if (IsRemovedAds() || !adServicesConfig->EnableMRECAd) return;
    std::shared_ptr<services::IMRECAdService> network;
    for (const auto& candidate : mrecAdServices) {
        if (candidate->IsMRECReady(placement, position, offset)) {
            network = candidate;
            break;
        }
    }
    if (!network) {
        logService->Log("orvLog: ShowMREC, MREC no available!", foundation::LogLevel::LOG);
        return;
    }
    network->ShowMREC(placement, position, offset);
    // The method returns nothing, so ShowCollapsibleMREC reads this flag to learn the outcome.
    isShowMRECAd = true;
    logService->Log(engine::Format("orvLog: ShowMREC, placement: {0}, position: x-{1}, y-{2}", placement, position.x,
                                   position.y),
                    foundation::LogLevel::LOG);
    mrecPlacement = placement;
    mrecPosition = position;
    mrecOffset = offset;
    if (!adServicesConfig->EnableMrecRefreshInterval) return;
    // A repeated show restarts the period rather than running two.
    const auto timer = RestartTimer(refreshMRECCts);
    RunAfter(static_cast<float>(adServicesConfig->MrecRefreshInterval), timer->Token(), [this] {
        logService->Log("orvLog: ScheduleRefreshMREC", foundation::LogLevel::LOG);
        // The timer's arguments are the stored members themselves, so ShowMREC assigns
        // mrecPlacement to itself, which std::string allows. That call also arms the next period;
        // if no network is ready it returns earlier and the refreshes end.
        DestroyMREC(mrecPlacement, mrecPosition);
        ShowMREC(mrecPlacement, mrecPosition, mrecOffset);
    }).Forget();
}

// The refresh timer is cancelled before any network is asked, so refreshing stops even when none
// reports the placement ready. Every network that does is told to hide.
void QentroAdServiceWrapper::HideMREC(const std::string& placement, services::AdScreenPosition position) {
    CancelTimer(refreshMRECCts);
    std::vector<std::shared_ptr<services::IMRECAdService>> holding;
    for (const auto& network : mrecAdServices) {
        if (network->IsMRECReady(placement, position, {0.0f, 0.0f})) holding.push_back(network);
    }
    if (holding.empty()) return;
    isShowMRECAd = false;
    for (const auto& network : holding) network->HideMREC(placement);
    logService->Log("orvLog: HideMREC, placement: " + placement, foundation::LogLevel::LOG);
}

// Unlike HideMREC, does not cancel the refresh timer; the refresh callback calls this just before
// showing again.
void QentroAdServiceWrapper::DestroyMREC(const std::string& placement, services::AdScreenPosition position) {
    std::vector<std::shared_ptr<services::IMRECAdService>> holding;
    for (const auto& network : mrecAdServices) {
        if (network->IsMRECReady(placement, position, {0.0f, 0.0f})) holding.push_back(network);
    }
    if (holding.empty()) return;
    isShowMRECAd = false;
    for (const auto& network : holding) network->DestroyMREC(placement);
    logService->Log("orvLog: DestroyMREC, placement: " + placement, foundation::LogLevel::LOG);
}

// Runs the show half of a cycle. With a display time of 10 and an interval of 30, the ad is up
// from 0 to 10, rests until 40 and then shows again.
void QentroAdServiceWrapper::ShowCollapsibleMREC(const std::string& placement) {
    if (IsRemovedAds() || !adServicesConfig->EnableCollapsibleMrec) return;
    ShowMREC(placement, services::AdScreenPosition::BottomCenter(), {0.0f, 0.0f});
    // Without an MREC on screen the banner must stay, so this check comes before HideBannerAd.
    if (!isShowMRECAd) return;
    HideBannerAd();
    engine::Log::Info("orvLog: SHOW collapsible mrec, placement: " + placement);
    FireCollapsibleMrecState(true, placement);
    // A repeated show replaces the running display timer rather than running two.
    CancelTimer(refreshMrecCts);
    const auto timer = RestartTimer(displayMrecCts);
    RunAfter(static_cast<float>(adServicesConfig->CollapsibleMrecDisplayTime), timer->Token(), [this, placement] {
        displayMrecCts = nullptr;
        InternalHideCollapsibleMREC(placement);
        StartCollapsibleMrecReturn(placement);
    }).Forget();
}

void QentroAdServiceWrapper::InternalHideCollapsibleMREC(const std::string& placement) {
    engine::Log::Info("orvLog: HIDE collapsible mrec, placement: " + placement);
    HideMREC(placement, services::AdScreenPosition::BottomCenter());
    // ShowCollapsibleMREC hid the banner and cleared this flag, so the banner returns here; if
    // something has asked for one since, it is not requested twice.
    if (!isShowBannerAd) ShowBannerAd(320, 50, false);
    FireCollapsibleMrecState(false, placement);
}

// Keeps the last state in a member as well as firing it.
void QentroAdServiceWrapper::FireCollapsibleMrecState(bool isActive, const std::string& placement) {
    collapsibleMrecState = QentroOnUpdateCollapMrecStateSignal(isActive, placement);
    signalBus->Fire(collapsibleMrecState);
}

// Runs the rest half of the cycle. If no MREC can be shown when it ends, ShowCollapsibleMREC
// starts no timer and the cycle stops.
void QentroAdServiceWrapper::StartCollapsibleMrecReturn(const std::string& placement) {
    const auto timer = RestartTimer(refreshMrecCts);
    RunAfter(static_cast<float>(adServicesConfig->CollapsibleMrecInterval), timer->Token(), [this, placement] {
        refreshMrecCts = nullptr;
        ShowCollapsibleMREC(placement);
    }).Forget();
}

// Ends the cycle for good by cancelling both timers, whereas InternalCloseCollapsibleMREC ends
// only the current display and starts the rest period.
void QentroAdServiceWrapper::HideCollapsibleMREC(const std::string& placement) {
    if (IsRemovedAds() || !adServicesConfig->EnableCollapsibleMrec) return;
    CancelTimer(displayMrecCts);
    CancelTimer(refreshMrecCts);
    InternalHideCollapsibleMREC(placement);
}

void QentroAdServiceWrapper::InternalCloseCollapsibleMREC(const std::string& placement) {
    CancelTimer(displayMrecCts);
    InternalHideCollapsibleMREC(placement);
    StartCollapsibleMrecReturn(placement);
}

} // namespace game_template
