/*
 * Runs the app-open ad and the MREC banners on the mobile ads SDK and turns the SDK's callbacks
 * into signals and revenue events. Initialize checks the settings and starts the SDK, whose
 * callback begins the app-open cycle: load, show, load the next, and retry after a failure. An
 * MREC view is made by IsMRECReady or LoadMREC, and one of them has to come before ShowMREC,
 * HideMREC or DestroyMREC, which throw for a placement without a handler. Callbacks and coroutines
 * carry a token of the one lifespan and stop once Dispose has ended it.
 */
#include "services/ads/admob/AdMobWrapper.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/math/Rounding.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAdServices.h"
#include "services/ads/admob/AdMobRevenue.h"
#include "services/ads/AdScreenPositionExtension.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/AdMobSettings.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/IAnalyticServices.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace services {

namespace {

std::shared_ptr<AdInfo> Info(const std::string& adUnitId, const char* format) {
    return std::make_shared<AdInfo>("admob_sdk", adUnitId, format);
}

} // namespace

// The loaded app-open ad.

void AdMobWrapper::LoadedAppOpenAd::Init(std::shared_ptr<platform::IAppOpenAd> ad) {
    appOpenAd = std::move(ad);
    // UTC, so a change of the device's time zone does not alter the ad's age.
    loadedTime = engine::DateTime::UtcNow();
}

// The null check comes first because loadedTime means nothing before Init. An ad loaded at 10:00
// is available at 13:59 and no longer at 14:00, as the comparison is strict.
bool AdMobWrapper::LoadedAppOpenAd::IsAoaAdAvailable() const {
    return appOpenAd != nullptr && (engine::DateTime::UtcNow() - loadedTime).TotalHours() < kValidHours;
}

// Does not look at the ad's age; ShowAOAAds checks that before calling.
void AdMobWrapper::LoadedAppOpenAd::Show() {
    if (appOpenAd == nullptr) return;
    // Empties the slot before showing, so the ad cannot be shown twice and the LoadAppOpenAd that
    // follows in ShowAOAAds does not stop at "already loaded". The previously shown ad is released
    // here.
    shownAppOpenAd = std::exchange(appOpenAd, nullptr);
    shownAppOpenAd->Show();
}

// The wrapper.

AdMobWrapper::AdMobWrapper(std::shared_ptr<foundation::ILogService> logService_,
                           std::shared_ptr<foundation::SignalBus> signalBus_,
                           std::vector<std::shared_ptr<IAdServices>> adServices_,
                           std::shared_ptr<IAnalyticServices> analyticService_,
                           std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig_,
                           std::shared_ptr<AdServicesConfig> adServicesConfig_,
                           std::shared_ptr<platform::IMobileAdsSdk> mobileAds_)
    : logService(std::move(logService_)),
      signalBus(std::move(signalBus_)),
      adServices(std::move(adServices_)),
      analyticService(std::move(analyticService_)),
      thirdPartiesConfig(std::move(thirdPartiesConfig_)),
      adServicesConfig(std::move(adServicesConfig_)),
      mobileAds(std::move(mobileAds_)) {}

void AdMobWrapper::Log(const std::string& line) { logService->Log(line, foundation::LogLevel::LOG); }

const AdMobSettings& AdMobWrapper::ADMobSettings() const { return thirdPartiesConfig->AdSettings().AdMob(); }

void AdMobWrapper::Initialize() {
    // Runs first and synchronously, so a bad configuration throws out of Initialize before the SDK
    // is touched.
    VerifySetting();
    Init().Forget();
}

// Does not cancel SDK requests under way; their callbacks still arrive, see the ended lifespan and
// return.
void AdMobWrapper::Dispose() { lifespan.End(); }

// Compares ids as text within each table. Placements A and B both set to "x" throw at the second
// one, and two blank ids count as duplicates as well. The same id in both tables is accepted, and
// MREC ids are not checked.
void AdMobWrapper::VerifySetting() const {
    const auto& settings = ADMobSettings();
    const auto hasDuplicate = [](const auto& ids) {
        std::vector<std::string> seen;
        for (const auto& [placement, id] : ids) {
            const std::string text = id.Id();
            if (std::find(seen.begin(), seen.end(), text) != seen.end()) return true;
            seen.push_back(text);
        }
        return false;
    };
    if (hasDuplicate(settings.CustomInterstitialAdIds())) {
        throw engine::InvalidOperationException("There is duplicated interstitial admob ads service");
    }
    if (hasDuplicate(settings.CustomRewardedAdIds())) {
        throw engine::InvalidOperationException("There is duplicated Rewarded video admob ads service");
    }
}

engine::Task<void> AdMobWrapper::Init() {
    // Taken before the first suspension, so a Dispose during the thread switch is noticed on the
    // next check.
    const engine::CancellationToken life = lifespan.Token();
    co_await engine::SwitchToMainThread();
    if (life.IsCancellationRequested()) co_return;
    // Set before the SDK starts: the ad handlers below change plain members such as isShowingAOAAd
    // without a lock, so they rely on running on the main thread.
    mobileAds->SetRaiseAdEventsOnMainThread(true);
    Log("AOA start init");
    // The first app-open load waits for this callback. The reported status is not examined.
    mobileAds->Initialize([this, life](const platform::InitializationStatus&) {
        if (life.IsCancellationRequested()) return;
        Log("AOA finished init");
        LoadAppOpenAd();
    });
}

// App-open.

bool AdMobWrapper::IsAOAReady() { return aoaAdLoadedInstance.IsAoaAdAvailable() && !isShowingAOAAd; }

// Checks availability again, because an ad that was ready at an earlier IsAOAReady may have
// expired since.
void AdMobWrapper::ShowAOAAds(const std::string& placement) {
    if (!aoaAdLoadedInstance.IsAoaAdAvailable()) {
        Log("orvLog: ShowAOAAds - no app open ad is loaded");
        return;
    }
    // Stored before Show, since the ad's event handlers read the placement from this member when
    // they fire.
    aoaAdPlacement = placement;
    aoaAdLoadedInstance.Show();
    // Fetches the next ad while this one is on screen; the shown ad stays alive in its own slot.
    LoadAppOpenAd();
}

// Reached from the SDK's initialization callback, after each show and after each retry wait, so
// all the conditions for loading are kept here.
void AdMobWrapper::LoadAppOpenAd() {
    if (lifespan.IsEnded()) return;
    for (const auto& service : adServices) {
        // One service with ads removed is enough. This also ends the retry chain, since a new
        // retry is scheduled only by a failed load.
        if (service->IsRemoveAds()) return;
    }
    const std::string id = ADMobSettings().AOAAdId().Id();
    // An expired ad does not count as available, so the load goes on and the new ad replaces it.
    if (aoaAdLoadedInstance.IsAoaAdAvailable()) {
        Log("AOA ads was already loaded");
        return;
    }
    const engine::CancellationToken life = lifespan.Token();
    mobileAds->LoadAppOpenAd(id, platform::AdRequest{},
                             [this, life, id](std::shared_ptr<platform::IAppOpenAd> ad,
                                              std::optional<platform::LoadAdError> error) {
                                 // Must come before any use of a member: the answer may arrive
                                 // after Dispose, when the wrapper may be gone.
                                 if (life.IsCancellationRequested()) return;
                                 // Success needs both no error and an ad. A null ad without an
                                 // error is treated as a failure, with an empty reason in the log.
                                 if (!error && ad != nullptr) {
                                     OnAppOpenLoaded(std::move(ad), id);
                                     return;
                                 }
                                 Log("Failed to load the ad. (reason: " + (error ? error->GetMessage() : std::string()) +
                                     "), id: " + id);
                                 signalBus->Fire(AppOpenLoadFailedSignal(""));
                                 RetryAppOpenLoad().Forget();
                             });
}

// Waits, then loads again. Failures in a row wait 8, 16, 32, 64 and then 64 seconds each time; a
// successful load sets the wait back to 8.
engine::Task<void> AdMobWrapper::RetryAppOpenLoad() {
    const engine::CancellationToken life = lifespan.Token();
    co_await engine::Delay(std::chrono::seconds(currentAOASleepLoadingTime), engine::DelayType::DeltaTime,
                           engine::LoopTiming::Update, life);
    if (life.IsCancellationRequested()) co_return;
    // Doubled after the wait, so the first failure uses the minimum. The cap keeps it at 64, where
    // doubling would give 128.
    currentAOASleepLoadingTime = std::min(2 * currentAOASleepLoadingTime, maxAOASleepLoadingTime);
    LoadAppOpenAd();
}

// Attaches all handlers before the ad goes into aoaAdLoadedInstance, so it cannot be shown without
// them. The handlers capture the id by value because they outlive this call.
void AdMobWrapper::OnAppOpenLoaded(std::shared_ptr<platform::IAppOpenAd> ad, const std::string& id) {
    signalBus->Fire(AppOpenLoadedSignal("", Info(id, "AOA")));
    currentAOASleepLoadingTime = minAOASleepLoadingTime;
    const engine::CancellationToken life = lifespan.Token();
    // The handlers stay on the ad; they do nothing once the wrapper has been disposed.
    ad->OnAdFullScreenContentClosed.Add([this, life, id] {
        if (life.IsCancellationRequested()) return;
        Log("orvLog: Closed app open ad");
        signalBus->Fire(AppOpenFullScreenContentClosedSignal(aoaAdPlacement, Info(id, "AOA")));
        isShowingAOAAd = false;
    });
    ad->OnAdFullScreenContentFailed.Add([this, life](const platform::AdError& error) {
        if (life.IsCancellationRequested()) return;
        Log("orvLog: Failed to present the ad (reason: " + error.GetMessage() + ")");
        signalBus->Fire(AppOpenFullScreenContentFailedSignal(aoaAdPlacement, error.GetMessage()));
    });
    ad->OnAdFullScreenContentOpened.Add([this, life, id] {
        if (life.IsCancellationRequested()) return;
        Log("orvLog: Displayed app open ad");
        signalBus->Fire(AppOpenFullScreenContentOpenedSignal(aoaAdPlacement, Info(id, "AOA")));
        // Set by the SDK's opened event and not by ShowAOAAds, so an ad that fails without opening
        // leaves the flag as it was. While it is true, IsAOAReady answers false even if the next
        // ad has loaded.
        isShowingAOAAd = true;
    });
    ad->OnAdImpressionRecorded.Add([this, life] {
        if (!life.IsCancellationRequested()) Log("Recorded ad impression");
    });
    ad->OnAdClicked.Add([this, life, id] {
        if (life.IsCancellationRequested()) return;
        Log("orvLog: Clicked app open ad");
        signalBus->Fire(AppOpenClickedSignal(aoaAdPlacement, Info(id, "AOA")));
    });
    ad->OnAdPaid.Add([this, life, id](const platform::AdValue& value) {
        if (!life.IsCancellationRequested()) AdMobHandlePaidEvent(value, id, "AOA");
    });
    aoaAdLoadedInstance.Init(std::move(ad));
}

void AdMobWrapper::AdMobHandlePaidEvent(const platform::AdValue& value, const std::string& adUnitId,
                                        const std::string& format) {
    auto revenue = AdMobRevenue::Event(value, adUnitId, format, "");
    revenue.Currency = "USD";
    // Analytics gets its own copy. This has to come before the next line, which moves the event
    // into the signal.
    analyticService->Track(std::make_shared<AdsRevenueEvent>(revenue));
    signalBus->Fire(AdRevenueSignal(std::move(revenue)));
}

// MRECs.

std::optional<std::string> AdMobWrapper::MRecId(const std::string& placement) const {
    // An unknown placement gives nullopt and the caller decides: IsMRECReady and LoadMREC return
    // quietly, HandlerOf throws.
    const auto* adId = ADMobSettings().MRECAdIds().Find(AdPlacement::PlacementWithName(placement));
    if (adId == nullptr) return std::nullopt;
    return adId->Id();
}

// The reference is good only until DestroyMREC removes the entry from the dictionary.
BannerViewHandler& AdMobWrapper::HandlerOf(const std::string& placement) {
    const auto id = MRecId(placement);
    if (!id) throw engine::KeyNotFoundException("The given key '" + placement + "' was not present in the dictionary.");
    return *idToMrecViewHandler.At(*id);
}

// The position goes through both coordinate conversions, while the offset only has its Y flipped
// before it is added. Fractions are then cut off, not rounded: 12.7 becomes 12.
void AdMobWrapper::PositionOf(AdScreenPosition position, AdScreenPosition offset, int& x, int& y) {
    const auto p = AdScreenPositionExtension::ToAdmobPosition(
                       AdScreenPositionExtension::CanvasToEngineCoordinateSystem(position)) +
                   AdScreenPositionExtension::FlipY(offset);
    x = engine::TruncateToInt(p.x);
    y = engine::TruncateToInt(p.y);
}

// Walks the configured placements, not the views created so far, so an id that two placements
// share is passed twice.
void AdMobWrapper::FireForEveryMRecId(const std::function<void(const std::string& id)>& fire) {
    for (const auto& [placement, adId] : ADMobSettings().MRECAdIds()) fire(adId.Id());
}

// Each view gets handlers that behave the same. With two MRECs configured, one view that loads
// fires two loaded signals, one per id, so a listener cannot tell from the signal which view it
// was.
BannerViewHandler::ViewEvents AdMobWrapper::MRecEvents() {
    const engine::CancellationToken life = lifespan.Token();
    BannerViewHandler::ViewEvents events;
    // A view does not say which MREC it is: every configured id is reported.
    events.loaded = [this, life] {
        if (life.IsCancellationRequested()) return;
        FireForEveryMRecId([this](const std::string& id) { signalBus->Fire(MRecAdLoadedSignal("", Info(id, "MREC"))); });
    };
    events.loadFailed = [this, life](const platform::LoadAdError& error) {
        if (life.IsCancellationRequested()) return;
        engine::Log::Error("orvLog: AdmobWrapper Failed to load ad: " + error.GetMessage());
        signalBus->Fire(MRecAdLoadFailedSignal(""));
    };
    events.clicked = [this, life] {
        if (life.IsCancellationRequested()) return;
        FireForEveryMRecId([this](const std::string& id) { signalBus->Fire(MRecAdClickedSignal("", Info(id, "MREC"))); });
    };
    events.paid = [this, life](const platform::AdValue& value) {
        if (life.IsCancellationRequested()) return;
        const auto& ids = ADMobSettings().MRECAdIds();
        // Without this check, begin() of an empty table would be dereferenced below.
        if (ids.IsEmpty()) return;
        // Reported once, under the first configured id. Reporting it for every id, as the loaded
        // and clicked events do, would count the same revenue several times.
        AdMobHandlePaidEvent(value, ids.begin()->second.Id(), "MREC");
    };
    return events;
}

// More than a query: it moves an existing view to the given position or creates a missing one, so
// calling it repeatedly is how a view follows its place on screen. An unconfigured placement gives
// false.
bool AdMobWrapper::IsMRECReady(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) {
    engine::Log::Info("orvLog: AdmobWrapper IsMRECReady start");
    const auto id = MRecId(placement);
    if (!id) return false;
    if (auto* handler = idToMrecViewHandler.Find(*id)) {
        int x = 0, y = 0;
        PositionOf(position, offset, x, y);
        (*handler)->UpdatePosition(x, y);
    } else {
        LoadMREC(placement, position, offset);
    }
    engine::Log::Info("orvLog: AdmobWrapper IsMRECReady check banner view is null");
    // Looked up again because LoadMREC may just have added the handler.
    const auto* handler = idToMrecViewHandler.Find(*id);
    return handler != nullptr && (*handler)->HasView();
}

// Handlers are keyed by ad unit id, not by placement, so two placements with the same id share one
// view. If it exists already, the call changes nothing, not even the position.
void AdMobWrapper::LoadMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) {
    const auto id = MRecId(placement);
    if (!id) return;
    engine::Log::Info("orvLog: AdmobWrapper LoadMREC start");
    if (idToMrecViewHandler.ContainsKey(*id)) return;
    engine::Log::Info("orvLog: AdmobWrapper LoadMREC creat new banner");
    int x = 0, y = 0;
    PositionOf(position, offset, x, y);
    idToMrecViewHandler.Add(*id, std::make_shared<BannerViewHandler>(mobileAds, *id, platform::AdSize::MediumRectangle(),
                                                                     x, y, MRecEvents()));
}

// The positions are ignored here; the view stands where IsMRECReady or LoadMREC last put it.
void AdMobWrapper::ShowMREC(const std::string& placement, AdScreenPosition, AdScreenPosition) {
    // Runs over all handlers, not just the one to be shown, and before HandlerOf, which may throw.
    for (auto [id, handler] : idToMrecViewHandler) handler->CreateBannerIfNeed();
    HandlerOf(placement).ShowBanner();
    FireForEveryMRecId([this](const std::string& id) { signalBus->Fire(MRecAdDisplayedSignal("", Info(id, "MREC"))); });
}

void AdMobWrapper::HideMREC(const std::string& placement) {
    auto& handler = HandlerOf(placement);
    // Without a view there is nothing to hide, and no dismissed signal is fired.
    if (!handler.HasView()) return;
    handler.HideBanner();
    signalBus->Fire(MRecAdDismissedSignal(""));
}

// Unlike HideMREC it cannot fail on a missing handler, since it visits only existing ones. It
// fires one dismissed signal per view it hides.
void AdMobWrapper::HideAllMREC() {
    for (auto [id, handler] : idToMrecViewHandler) {
        if (!handler->HasView()) continue;
        handler->HideBanner();
        signalBus->Fire(MRecAdDismissedSignal(""));
    }
}

void AdMobWrapper::DestroyMREC(const std::string& placement) {
    auto& handler = HandlerOf(placement);
    // Copied first: Remove drops the dictionary's pointer, after which the handler, and any id
    // read through it, may be gone.
    const std::string id = handler.AdId();
    handler.DestroyBanner();
    // From here on the placement throws in ShowMREC and HideMREC until IsMRECReady or LoadMREC
    // creates a new handler.
    idToMrecViewHandler.Remove(id);
    signalBus->Fire(MRecAdDismissedSignal(""));
}

// The interfaces listed match the base classes of AdMobWrapper; a new base needs an entry here to
// be registered too.
ENGINE_REGISTER_TYPE(AdMobWrapper, "ServiceImplementation.AdsServices.AdMobPlus.") {
    module.Class<AdMobWrapper>(names)
        .Interface<IAOAAdService>()
        .Interface<IMRECAdService>()
        .Interface<foundation::IInitializable>()
        .Interface<engine::di::IDisposable>();
}

} // namespace services
