// The app-open ads of the facade: on first open, behind the loading screen, and on resume.
#include "template/ads/QentroAdServiceWrapper.h"

#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "services/ads/AdSignals.h"
#include "services/ads/AppOpenPlacement.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/admob/AdMobWrapper.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/consent/AttHelper.h"
#include "services/consent/IConsentInformation.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroLevelDataController.h"

#include <chrono>

namespace game_template {

namespace {

// Converts to fractional seconds, so 1,500,000,000 ns gives 1.5. The result is negative if the
// arguments are swapped.
double SecondsBetween(std::chrono::nanoseconds from, std::chrono::nanoseconds to) {
    return std::chrono::duration<double>(to - from).count();
}

// The game's loading screen, or one derived from it: a class of a layer above, known by name.
constexpr const char* LoadingScreenPresenterName = "QentroLoadingScreenPresenter";

} // namespace

double QentroAdServiceWrapper::LoadingTimeToShowAOA() const {
    return static_cast<double>(adServicesConfig->AOALoadingThreshold);
}

// Can be called repeatedly: within the window each call makes a new attempt, and only a missed
// window or a shown ad settles the question.
void QentroAdServiceWrapper::CheckShowFirstOpen() {
    if (!isFiredFirstOpenEligibleSignal) {
        signalBus->Fire(services::AppOpenEligibleSignal(""));
        isFiredFirstOpenEligibleSignal = true;
    }
    const double elapsed = SecondsBetween(startLoadingAOATime, SteadyNow());
    const double threshold = LoadingTimeToShowAOA();
    // The limit itself still counts. With a threshold of 5, an elapsed 5.0 tries the ad and 5.1
    // gives up for good.
    if (elapsed <= threshold) {
        ShowAOAAdsIfAvailable(true).Forget();
        return;
    }
    logService->Log(engine::Format("AOA loading time for first open over the threshold {0} > {1}!", elapsed, threshold),
                    foundation::LogLevel::LOG);
    isCheckedShowFirstOpen = true;
}

void QentroAdServiceWrapper::OnApplicationPause(const foundation::ApplicationPauseSignal& signal) {
    if (signal.PauseStatus) {
        startBackgroundTime = SteadyNow();
        return;
    }
    // No pause recorded: the background counts from the start of time and always passes.
    if (startBackgroundTime) {
        const double background = SecondsBetween(*startBackgroundTime, SteadyNow());
        // With a minimum of 10 seconds, a 4-second absence ends here and one of exactly 10 goes
        // on.
        if (background < adServicesConfig->MinPauseSecondToShowAoaAd) {
            logService->Log(engine::Format("AOA background time: {0}", background), foundation::LogLevel::LOG);
            return;
        }
    }
    // This test must stay ahead of SetMarker, or the resume would be stopped by its own marker.
    if (isResumedFromAnotherServices) return;
    // Set before the coroutine starts, because that records markerGeneration as its own. In the
    // other order the numbers would differ and a fruitless attempt could not give the marker back.
    SetMarker();
    ShowAOAAdsIfAvailable(false).Forget();
}

bool QentroAdServiceWrapper::IsLoadingScreenCurrent() const {
    const auto& current = screenManager->CurrentActiveScreen().Value();
    if (!current) return false;
    const auto& registry = engine::TypeRegistry::Global();
    const engine::TypeKey type = engine::TypeKey::OfInstance(*current);
    // The lookup is by name, so renaming the presenter class without the constant makes this
    // return false, and a first open that had to wait for consent then shows nothing.
    for (const auto* loading : registry.FindByName(LoadingScreenPresenterName)) {
        if (registry.IsAssignableTo(type, loading->Key())) return true;
    }
    return false;
}

// Serves both placements: true is the first open, which may wait for consent, and false is a
// resume, which has start limits and may use an interstitial instead.
engine::Task<void> QentroAdServiceWrapper::ShowAOAAdsIfAvailable(bool isOpenAppAOA) {
    const engine::CancellationToken life = lifespan.Token();
    const std::uint64_t resumeGeneration = markerGeneration;
    // A resume attempt that shows nothing gives the marker it set back, unless a newer flow set it.
    bool shown = false;
    // A destructor does the cleanup so that every co_return below is covered. It refers to shown,
    // which is declared earlier and therefore outlives it.
    struct ResumeEnd {
        QentroAdServiceWrapper* self;
        bool resume;
        const bool& shown;
        std::uint64_t generation;
        engine::CancellationToken life;
        ~ResumeEnd() {
            // The token is tested before self is touched, since the facade may be gone when the
            // frame is destroyed.
            if (resume && !shown && !life.IsCancellationRequested() && self->markerGeneration == generation) {
                self->isResumedFromAnotherServices = false;
            }
        }
    } resumeEnd{this, !isOpenAppAOA, shown, resumeGeneration, life};

    const auto& config = *adServicesConfig;
    const bool trackingComplete = services::AttHelper::IsRequestTrackingComplete();
    logService->Log(engine::Format("orvLog: AdServiceWrapper: ShowAOAAdsIfAvailable firstopen {0} IsRemovedAds {1} "
                                   "EnableAOAAd {2} TrackingComplete {3} IsIntersInsteadAoaResume {4} "
                                   "ConsentCanRequestAds {5} IsShowingAOA {6}",
                                   isOpenAppAOA, IsRemovedAds(), config.EnableAOAAd, trackingComplete,
                                   config.IsIntersInsteadAoaResume, consentInformation->CanRequestAds(), isShowingAOA),
                    foundation::LogLevel::LOG);
    if (isShowingAOA || !config.EnableAOAAd || IsRemovedAds() || !trackingComplete) co_return;
    if (isOpenAppAOA && !consentInformation->CanRequestAds()) {
        // Holds off other attempts during the wait, as they would pass the same tests and could
        // show a second ad.
        isShowingAOA = true;
        // The predicate captures its own shared_ptr to the consent object rather than this, so
        // polling does not touch the facade.
        auto wait = engine::WaitUntil([consent = consentInformation] { return !consent->IsRequestingConsent(); },
                                      engine::LoopTiming::Update, life);
        co_await wait;
        isShowingAOA = false;
        // The wait has no time limit of its own, so the player may have left the loading screen
        // meanwhile. Being past it, or having no consent, ends the attempt.
        if (!consentInformation->CanRequestAds() || !IsLoadingScreenCurrent()) co_return;
    }
    const std::string placement =
        engine::EnumToString(isOpenAppAOA ? services::AppOpenPlacement::FirstOpen : services::AppOpenPlacement::ResumeApp);
    if (!isOpenAppAOA) {
        // Fired ahead of the start limits, so resumes they turn down are still reported as
        // eligible.
        signalBus->Fire(services::AppOpenEligibleSignal(placement));
        // Reaching either limit is enough. With limits of level 5 and session 3, level 2 in
        // session 3 passes, while level 2 in session 2 stops.
        if (levelDataController->CurrentLevel() < config.AOAResumeAdStartLevel &&
            gameSessionDataController->OpenTime() < config.AOAResumeAdStartSession) {
            co_return;
        }
        // If no interstitial is shown, control falls through to the app-open services.
        if (config.IsIntersInsteadAoaResume &&
            ShowInterstitialAd(thirdPartiesConfig->AdSettings().IntersInsteadAoaResumePlacement(), nullptr, false)) {
            shown = true;
            logService->Log("orvLog: AdServiceWrapper: ShowAOAAdsIfAvailable: ShowInterstitialAd instead of AOA",
                            foundation::LogLevel::LOG);
            co_return;
        }
    }
    std::string readiness;
    for (const auto& service : aoaAdServices) {
        if (!readiness.empty()) readiness += " | ";
        readiness += engine::TypeKey::OfInstance(*service).Name() + " isReady: " + engine::Format("{0}", service->IsAOAReady());
    }
    logService->Log(engine::Format("orvLog: AdServiceWrapper: ShowAOAAdsIfAvailable: useAdmob: {0} | {1}",
                                   config.UseAoaAdmob, readiness),
                    foundation::LogLevel::LOG);
    for (const auto& service : aoaAdServices) {
        if (!service->IsAOAReady()) continue;
        const bool isAdMob = std::dynamic_pointer_cast<services::AdMobWrapper>(service) != nullptr;
        // The setting picks one side exclusively: when it is false, a ready AdMob service is
        // skipped even if no other is ready. Running out of services leaves shown false, and a
        // resume then gives up its marker.
        if (isAdMob != config.UseAoaAdmob) continue;
        signalBus->Fire(services::AppOpenCalledSignal(placement));
        service->ShowAOAAds(placement);
        shown = true;
        isCheckedShowFirstOpen = true;
        isOpenedAOAFirstOpen = true;
        co_return;
    }
}

} // namespace game_template
