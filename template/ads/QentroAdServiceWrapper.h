/*
 * Declares the facade through which the game shows its ads, together with the collaborators,
 * pacing counters and timers its operations share. Show requests come in through the virtual
 * methods and go out to the injected networks, while app-open ads start from the first-open check
 * or from the application pause signal. Full-screen flows and the resume path meet in one flag,
 * isResumedFromAnotherServices, and markerGeneration tells which flow set it last. Delayed work
 * runs as coroutines holding a token from lifespan or from a timer source, so that it can be
 * stopped before the facade goes.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/ITickable.h"
#include "services/ads/AdScreenPosition.h"
#include "services/ads/config/BannerLoadStrategy.h"
#include "template/ads/AdServiceOrder.h"
#include "template/signals/QentroOnUpdateCollapMrecStateSignal.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
// Forward declarations are enough here because the header only keeps these types behind shared_ptr
// or takes them by reference. A source file that calls their members has to include the full
// headers itself.
class ILogService;
class SignalBus;
struct ApplicationPauseSignal;
} // namespace foundation
namespace screens {
class IScreenManager;
}
namespace services {
class AdServicesConfig;
class IAdServices;
class IAOAAdService;
class ICollapsibleBannerAd;
class IConsentInformation;
class IMRECAdService;
class ThirdPartiesConfig;
} // namespace services

namespace game_template {

class IBreakAdsLeadIn;
class QentroAdsController;
class QentroGameSessionDataController;
class QentroLevelDataController;
class ToastController;

// The one ad entry point of the game: every pacing rule sits here, in front of the networks.
// Interstitials and rewarded ads (QentroAdServiceWrapper.cpp), app-open ads
// (QentroAdServiceWrapperAppOpen.cpp), banners and MRECs (QentroAdServiceWrapperBanner.cpp).
class QentroAdServiceWrapper : public foundation::IInitializable,
                               public foundation::ITickable,
                               public engine::di::IDisposable {
public:
    using Dependencies =
        engine::di::Deps<engine::di::All<services::IAdServices>, engine::di::All<services::IMRECAdService>,
                         QentroAdsController, QentroGameSessionDataController, engine::di::All<services::IAOAAdService>,
                         ToastController, QentroLevelDataController, services::ThirdPartiesConfig,
                         screens::IScreenManager, services::ICollapsibleBannerAd, services::IConsentInformation,
                         foundation::ILogService, services::AdServicesConfig, foundation::SignalBus,
                         engine::di::All<AdServiceOrder>, engine::di::All<IBreakAdsLeadIn>>;

    // The parameters follow Dependencies entry by entry, with All<T> arriving as a vector of
    // shared_ptr<T> and a plain T as one shared_ptr. A new collaborator therefore goes into both
    // lists at the same position.
    QentroAdServiceWrapper(std::vector<std::shared_ptr<services::IAdServices>> adServices,
                           std::vector<std::shared_ptr<services::IMRECAdService>> mrecAdServices,
                           std::shared_ptr<QentroAdsController> qentroAdsController,
                           std::shared_ptr<QentroGameSessionDataController> gameSessionDataController,
                           std::vector<std::shared_ptr<services::IAOAAdService>> aoaAdServices,
                           std::shared_ptr<ToastController> toastController,
                           std::shared_ptr<QentroLevelDataController> levelDataController,
                           std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig,
                           std::shared_ptr<screens::IScreenManager> screenManager,
                           std::shared_ptr<services::ICollapsibleBannerAd> collapsibleBannerAd,
                           std::shared_ptr<services::IConsentInformation> consentInformation,
                           std::shared_ptr<foundation::ILogService> logService,
                           std::shared_ptr<services::AdServicesConfig> adServicesConfig,
                           std::shared_ptr<foundation::SignalBus> signalBus,
                           std::vector<std::shared_ptr<AdServiceOrder>> adServiceOrders,
                           std::vector<std::shared_ptr<IBreakAdsLeadIn>> breakAdsLeadIns);
    ~QentroAdServiceWrapper() override;

    // The virtual operations, in the order a derived facade overrides them.
    void Initialize() override;
    void Tick() override;
    // Default arguments are chosen by the static type at the call, not by the override that runs.
    // A derived facade that redeclares other defaults still receives 320 by 50 when it is called
    // through this class.
    virtual void ShowBannerAd(int width = 320, int height = 50, bool forceShowMediation = false);
    virtual void HideBannerAd();
    // The resume path relies on the result: true means the interstitial took the place of the
    // app-open ad, false lets the app-open ad go ahead. That path also passes an empty callback,
    // so an override has to cope with one.
    virtual bool ShowInterstitialAd(const std::string& place, std::function<void(bool)> onShowInterstitialFinished,
                                    bool force = false);
    // onFail may be left out and then arrives as an empty std::function. Calling an empty one
    // throws std::bad_function_call, so it needs a test first.
    virtual void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                                std::function<void()> onFail = {});
    virtual bool IsRewardedAdReady(const std::string& place);
    virtual void ShowMREC(const std::string& placement, services::AdScreenPosition position,
                          services::AdScreenPosition offset = {0.0f, 0.0f});
    virtual void HideMREC(const std::string& placement, services::AdScreenPosition position);
    virtual void ShowCollapsibleMREC(const std::string& placement);
    virtual void HideCollapsibleMREC(const std::string& placement);

    void Dispose() override;

    // The pacing test alone, without showing.
    bool CanShowInterstitialAd(const std::string& place, bool force);
    // Consulted by ShowAOAAdsIfAvailable before a first-open or a resume ad; true stops both, and
    // also stops the interstitial that can stand in on resume.
    bool IsRemovedAds() const;
    services::BannerLoadStrategy BannerLoadStrategy() const;
    // The collapsible MREC's close button: hides it now, it comes back after the interval.
    void InternalCloseCollapsibleMREC(const std::string& placement);
    // Turns true once an app-open ad has been handed to a service, whichever of the two placements
    // asked for it.
    bool IsOpenedAOAFirstOpen() const { return isOpenedAOAFirstOpen; }
    double LoadingTimeToShowAOA() const;

    // Read by the resume path: a full-screen flow (an ad, a system prompt) is open or closed less
    // than a second ago.
    bool IsResumedFromAnotherServices() const { return isResumedFromAnotherServices; }
    // Seconds played since the last interstitial hand-off or close.
    float TotalNoAdsPlayingTime() const { return totalNoAdsPlayingTime; }
    int TotalInterstitialAdsShowedInSession() const { return totalInterstitialAdsShowedInSession; }
    bool IsShowBannerAd() const { return isShowBannerAd; }
    bool IsMediationBanner() const { return isMediationBanner; }
    bool IsShowMRECAd() const { return isShowMRECAd; }
    // What the last collapsible MREC state signal said, for a listener that came late.
    const QentroOnUpdateCollapMrecStateSignal& CollapsibleMrecState() const { return collapsibleMrecState; }
    // The networks in the order each format tries them.
    const std::vector<std::shared_ptr<services::IAdServices>>& InterstitialAdServices() const {
        return interstitialAdServices;
    }
    const std::vector<std::shared_ptr<services::IAdServices>>& RewardedAdServices() const { return rewardedAdServices; }
    // Refers to the member pointer itself, so a later change of banner network shows through. Copy
    // the shared_ptr to hold on to the current one.
    const std::shared_ptr<services::IAdServices>& BannerAdService() const { return bannerAdService; }

    // With 1.0, a full-screen flow that closed 0.4 seconds before a resume still holds the marker,
    // and OnApplicationPause returns without an ad.
    static constexpr float MarkerClearSeconds = 1.0f;

protected:
    // Protected, so that a derived facade can work with the same collaborators. The pacing state
    // further down is private and reaches it through the public accessors.
    std::vector<std::shared_ptr<services::IAdServices>> adServices;
    std::vector<std::shared_ptr<services::IMRECAdService>> mrecAdServices;
    std::shared_ptr<QentroAdsController> qentroAdsController;
    std::shared_ptr<QentroGameSessionDataController> gameSessionDataController;
    // Order matters: the resume and first-open paths take the first ready service whose kind
    // agrees with the UseAoaAdmob setting.
    std::vector<std::shared_ptr<services::IAOAAdService>> aoaAdServices;
    std::shared_ptr<ToastController> toastController;
    std::shared_ptr<QentroLevelDataController> levelDataController;
    std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<services::ICollapsibleBannerAd> collapsibleBannerAd;
    std::shared_ptr<services::IConsentInformation> consentInformation;
    std::shared_ptr<foundation::ILogService> logService;
    std::shared_ptr<services::AdServicesConfig> adServicesConfig;
    std::shared_ptr<foundation::SignalBus> signalBus;
    // There is room for one lead-in although the constructor takes a vector. That vector can be
    // empty, so expect null here.
    std::shared_ptr<IBreakAdsLeadIn> breakAdsLeadIn;

private:
    using SteadyTime = std::chrono::nanoseconds;
    // Steady time as a plain duration, which means something only as a difference between two
    // readings. Changing the device clock does not disturb such differences.
    static SteadyTime SteadyNow();

    // Interstitials and rewarded ads.
    engine::Task<void> ShowDelayInter(std::string place, std::shared_ptr<services::IAdServices> network,
                                      std::function<void(bool)> onShowInterstitialFinished);
    // An ordinary call, so place and network can be references. ShowDelayInter is a coroutine and
    // takes them by value, because references could dangle once it has suspended and its caller
    // has moved on.
    void InternalShowInterstitial(const std::string& place, const std::shared_ptr<services::IAdServices>& network,
                                  std::function<void(bool)> onShowInterstitialFinished);
    void FinishInterstitial(bool shown);
    void CallSafely(const char* what, const std::function<void()>& callback);
    void SetMarker();
    void ClearMarkerLater();
    // The generation is passed by value to fix which set this clear belongs to. If it was
    // scheduled at 3 and a newer flow has raised the counter to 4, the numbers differ and the
    // marker stays.
    engine::Task<void> ClearMarkerAfterDelay(std::uint64_t generation);
    std::string ReadinessOf(const std::string& place, bool rewarded) const;

    // App-open ads.
    void CheckShowFirstOpen();
    void OnApplicationPause(const foundation::ApplicationPauseSignal& signal);
    engine::Task<void> ShowAOAAdsIfAvailable(bool isOpenAppAOA);
    bool IsLoadingScreenCurrent() const;

    // Banners and MRECs.
    engine::Task<void> ShowBannerAdTask(int width, int height, bool forceShowMediation);
    void ScheduleCollapsibleRefresh();
    void InternalHideCollapsibleBanner();
    void InternalHideMediationBanner();
    void OnBannerAdPresented();
    void OnCollapsibleBannerAdLoadFailed();
    void DestroyMREC(const std::string& placement, services::AdScreenPosition position);
    void InternalHideCollapsibleMREC(const std::string& placement);
    void StartCollapsibleMrecReturn(const std::string& placement);
    void FireCollapsibleMrecState(bool isActive, const std::string& placement);
    // A fresh timer source tied to the facade's life, replacing (and cancelling) what `slot` held.
    std::shared_ptr<engine::CancellationTokenSource> RestartTimer(std::shared_ptr<engine::CancellationTokenSource>& slot);
    static void CancelTimer(std::shared_ptr<engine::CancellationTokenSource>& slot);
    // The token and callback are by value, so they live in the coroutine frame. Whatever the
    // callback captures by reference or raw pointer must last until it has run or the token has
    // been cancelled.
    engine::Task<void> RunAfter(float unscaledSeconds, engine::CancellationToken token, std::function<void()> then);

    std::shared_ptr<services::IAdServices> bannerAdService;
    std::vector<std::shared_ptr<services::IAdServices>> interstitialAdServices;
    std::vector<std::shared_ptr<services::IAdServices>> rewardedAdServices;
    float totalNoAdsPlayingTime = 0.0f;
    // One slot for one interstitial: storing a second callback before the first has been called
    // would drop the first.
    std::function<void(bool)> onInterstitialFinishedAction;
    int totalInterstitialAdsShowedInSession = 0;
    bool isShowBannerAd = false;
    bool isMediationBanner = false;
    bool isShowMRECAd = false;
    // Holds a time, not an identifier. Starting at MinValue makes the span since the last change
    // enormous at first, so a minimum-interval test against it passes.
    engine::DateTime lastCollapsibleBannerChangeGuid = engine::DateTime::MinValue;
    bool previousCollapsibleBannerAdLoadedFail = false;
    bool isRefreshingCollapsible = false;
    std::shared_ptr<engine::CancellationTokenSource> refreshCollapsibleCts;
    // The first-open window and the time in the background, on the steady clock; no pause yet: none.
    SteadyTime startLoadingAOATime{};
    // Overwritten at each pause and not cleared on resume. Being optional, it keeps "no pause yet"
    // apart from a clock reading of zero.
    std::optional<SteadyTime> startBackgroundTime;
    bool isResumedFromAnotherServices = false;
    // Counts the marker's sets, so a delayed clear leaves a newer flow's marker alone.
    std::uint64_t markerGeneration = 0;
    // Set when the loading window was missed or an app-open ad was handed over. An attempt that
    // found no ready service leaves it false, so the first open can be tried again.
    bool isCheckedShowFirstOpen = false;
    bool isOpenedAOAFirstOpen = false;
    // Also true while the first open waits for consent, which makes a second attempt or a resume
    // return at once instead of running alongside it.
    bool isShowingAOA = false;
    // Limits the first-open eligibility signal to one per facade, however often the check is
    // repeated.
    bool isFiredFirstOpenEligibleSignal = false;
    std::string mrecPlacement;
    services::AdScreenPosition mrecPosition;
    services::AdScreenPosition mrecOffset;
    std::shared_ptr<engine::CancellationTokenSource> refreshMRECCts;
    // Differs from the member above only in letter case, yet they are two separate timers.
    // Restarting or cancelling one leaves the other running.
    std::shared_ptr<engine::CancellationTokenSource> refreshMrecCts;
    std::shared_ptr<engine::CancellationTokenSource> displayMrecCts;
    QentroOnUpdateCollapMrecStateSignal collapsibleMrecState;

    engine::Subscriptions subscriptions;
    // Members are destroyed in reverse order of declaration, so this one goes first, while the
    // state that coroutines use still exists. Keep it last.
    engine::Lifespan lifespan;
};

} // namespace game_template
