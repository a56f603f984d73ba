/*
 * Listens on the signal bus and turns signals into analytics events, user property updates, or
 * both. Initialize starts the analytics service and then makes the subscriptions, which are kept
 * in one list until Dispose ends them. The callbacks build an event, mostly through the event
 * factory, and pass it to Track, which refreshes properties before sending. The level, currency
 * and displayed-ad paths also read counters from the data controllers. Those counters are never
 * changed here, so a property holds whatever the controller had counted when the signal was
 * delivered.
 */
#include "template/analytics/QentroAnalyticHandler.h"

#include "engine/time/DateTime.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "screens/signals/ScreenShowSignal.h"
#include "services/analytics/CustomEvent.h"
#include "services/analytics/UserProperties.h"
#include "template/analytics/CommonEvents.h"
#include "template/data/QentroCurrencyData.h"
#include "template/signals/LevelSkippedSignal.h"
#include "template/signals/LevelStartedSignal.h"
#include "template/signals/OnUpdateCurrencySignal.h"
#include "template/signals/TutorialCompletionSignal.h"
#include "template/utilities/PresenterTypes.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace game_template {

namespace {
// The search resumes at the erase position, because the text behind the match has moved there:
// removing "Popup" from "ShopPopupPopup" erases at 4 twice and leaves "Shop". A match formed
// across the join is not found, so "PopPopupup" ends as "Popup". part must not be empty, since an
// empty part is found at every position and the loop would not end.
void RemoveAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}
} // namespace

// Only stores the collaborators; no signal is heard and nothing is sent until Initialize runs.
QentroAnalyticHandler::QentroAnalyticHandler(std::shared_ptr<foundation::SignalBus> signalBus,
                                             std::shared_ptr<services::IAnalyticServices> analyticServices,
                                             std::shared_ptr<IAnalyticEventFactory> analyticEventFactory,
                                             std::shared_ptr<QentroLevelDataController> levelDataController,
                                             std::shared_ptr<QentroInventoryDataController> inventoryDataController,
                                             std::shared_ptr<QentroDailyRewardController> dailyRewardController,
                                             std::shared_ptr<QentroGameSessionDataController> gameSessionDataController,
                                             std::shared_ptr<screens::IScreenManager> screenManager,
                                             std::shared_ptr<QentroAdsController> adsController)
    : signalBus(std::move(signalBus)), analyticServices(std::move(analyticServices)),
      analyticEventFactory(std::move(analyticEventFactory)), levelDataController(std::move(levelDataController)),
      inventoryDataController(std::move(inventoryDataController)),
      dailyRewardController(std::move(dailyRewardController)),
      gameSessionDataController(std::move(gameSessionDataController)), screenManager(std::move(screenManager)),
      adsController(std::move(adsController)) {}

QentroAnalyticHandler::~QentroAnalyticHandler() = default;

// T cannot be deduced, so each call names the signal, while the handler's type follows from the
// lambda.
template <class T, class Handler>
void QentroAnalyticHandler::On(Handler handler, const char* name) {
    // The scoped subscription is kept in the list so that it outlives this call, and ends with the
    // others in Dispose.
    subscriptions.Add(signalBus->SubscribeScoped<T>(foundation::SignalBus::Callback<T>(std::move(handler), name)));
}

void QentroAnalyticHandler::Initialize() {
    analyticServices->Start();
    using namespace services;
    // f refers to the factory object itself, not to a local copy, so the callbacks that capture it
    // stay valid after this method returns, for as long as analyticEventFactory holds that same
    // factory.
    auto& f = *analyticEventFactory;
    On<TutorialCompletionSignal>([this, &f](const auto& s) { Track(f.TutorialCompletion(s.Success, s.TutorialId)); },
                                 "TutorialCompletion");
    On<LevelStartedSignal>([this](const auto& s) { OnLevelStarted(s.Level); }, "LevelStarted");
    // Virtual at delivery, so a derived handler's override is the one that runs.
    On<LevelEndedSignal>([this](const auto& s) { LevelEndedHandler(s); }, "LevelEndedHandler");
    On<LevelSkippedSignal>([this, &f](const auto& s) { Track(f.LevelSkipped(s.Level, s.Time)); }, "LevelSkipped");
    On<OnUpdateCurrencySignal>([this](const auto& s) { OnUpdateCurrency(s.Id, s.Amount, s.Source); }, "UpdateCurrency");
    On<screens::ScreenShowSignal>(
        [this](const screens::ScreenShowSignal& s) {
            // The name is taken from the presenter, so a signal without one gives no event.
            if (!s.ScreenPresenter) return;
            std::string name = PresenterTypes::NameOf(*s.ScreenPresenter);
            // The parts are removed wherever they stand in the name, not only at its end:
            // "ShopPopupPresenter" becomes "Shop" and is sent as "EnterShop".
            for (const std::string_view part : {"Screen", "Popup", "Presenter"}) RemoveAll(name, part);
            TrackCustom("Enter" + name);
        },
        "ScreenShow");
    // One load signal feeds two subscriptions, so each loaded banner is reported both as a show
    // and as a load.
    On<BannerAdLoadedSignal>([this, &f](const auto&) { Track(f.BannerAdShow()); }, "BannerAdShow");
    On<BannerAdLoadedSignal>([this, &f](const auto&) { Track(f.BannerAdLoad()); }, "BannerAdLoad");
    On<BannerAdLoadFailedSignal>([this, &f](const auto& s) { Track(f.BannerAdLoadFail(s.Message)); }, "BannerAdLoadFail");
    On<InterstitialAdEligibleSignal>(
        [this, &f](const auto& s) {
            Track(f.InterstitialEligible(s.Placement));
            // The placement becomes part of the event name, so each placement gets an event of its
            // own: "shop" gives "Inters_Eligible_shop".
            TrackCustom("Inters_Eligible_" + s.Placement);
        },
        "InterstitialEligible");
    On<InterstitialAdCalledSignal>([this, &f](const auto& s) { Track(f.InterstitialCalled(s.Placement)); },
                                   "InterstitialCalled");
    On<InterstitialAdClickedSignal>([this, &f](const auto& s) { Track(f.InterstitialClick(s.Placement)); },
                                    "InterstitialClick");
    On<InterstitialAdLoadedSignal>(
        [this, &f](const auto& s) { Track(f.InterstitialDownloaded(s.Placement, s.LoadingMilis)); },
        "InterstitialDownloaded");
    On<InterstitialAdLoadFailedSignal>(
        [this, &f](const auto& s) { Track(f.InterstitialDownloadFailed(s.Placement, s.Message, s.LoadingMilis)); },
        "InterstitialDownloadFailed");
    On<InterstitialAdDisplayedSignal>([this](const auto& s) { InterstitialAdDisplayedHandler(s); },
                                      "InterstitialAdDisplayedHandler");
    On<InterstitialAdClosedSignal>([this, &f](const auto& s) { Track(f.InterstitialShowCompleted(0, s.Placement)); },
                                   "InterstitialShowCompleted");
    // Runs when the ad completes; false updates the ad properties without the display events of a
    // rewarded video.
    On<RewardedInterstitialAdCompletedSignal>([this](const auto& s) { OnRewardedDisplayed(s.Placement, false); },
                                              "RewardedInterstitialAdDisplayed");
    On<RewardedAdOfferSignal>([this, &f](const auto& s) { Track(f.RewardedVideoOffer(s.Placement)); },
                              "RewardedVideoOffer");
    On<RewardedAdEligibleSignal>(
        [this, &f](const auto& s) {
            Track(f.RewardedVideoEligible(s.Placement));
            TrackCustom("Reward_Eligible_" + s.Placement);
        },
        "RewardedVideoEligible");
    On<RewardedAdCalledSignal>([this, &f](const auto& s) { Track(f.RewardedVideoCalled(s.Placement)); },
                               "RewardedVideoCalled");
    On<RewardedAdClickedSignal>([this, &f](const auto& s) { Track(f.RewardedVideoClick(s.Placement)); },
                                "RewardedVideoClick");
    On<RewardedAdDisplayedSignal>([this](const auto& s) { OnRewardedDisplayed(s.Placement, true); },
                                  "RewardedVideoShow");
    On<RewardedAdLoadFailedSignal>([this, &f](const auto& s) { Track(f.RewardedLoadFail(s.Placement, s.Message)); },
                                   "RewardedLoadFail");
    On<RewardedAdShowFailedSignal>([this, &f](const auto& s) { Track(f.RewardedVideoShowFail(s.Placement, {})); },
                                   "RewardedVideoShowFail");
    On<RewardedAdLoadedSignal>(
        [this, &f](const auto& s) { Track(f.RewardedVideoDownloaded(s.Placement, s.LoadingTime)); },
        "RewardedVideoDownloaded");
    // Completed and skipped ads use the same factory method, and the last argument tells them
    // apart: true here, false for a skip.
    On<RewardedAdCompletedSignal>(
        [this, &f](const auto& s) { Track(f.RewardedVideoShowCompleted(0, s.Placement, true)); },
        "RewardedVideoShowCompleted");
    On<RewardedSkippedSignal>([this, &f](const auto& s) { Track(f.RewardedVideoShowCompleted(0, s.Placement, false)); },
                              "RewardedVideoSkipped");
    On<AppOpenFullScreenContentOpenedSignal>(
        [this, &f](const auto& s) { Track(f.AppOpenFullScreenContentOpened(s.Placement)); }, "AppOpenOpened");
    On<AppOpenFullScreenContentFailedSignal>(
        [this, &f](const auto& s) { Track(f.AppOpenFullScreenContentFailed(s.Placement)); }, "AppOpenFailed");
    On<AppOpenFullScreenContentClosedSignal>(
        [this, &f](const auto& s) { Track(f.AppOpenFullScreenContentClosed(s.Placement)); }, "AppOpenClosed");
    On<AppOpenLoadedSignal>([this, &f](const auto&) { Track(f.AppOpenLoaded()); }, "AppOpenLoaded");
    On<AppOpenLoadFailedSignal>([this, &f](const auto&) { Track(f.AppOpenLoadFailed()); }, "AppOpenLoadFailed");
    On<AppOpenEligibleSignal>([this, &f](const auto& s) { Track(f.AppOpenEligible(s.Placement)); }, "AppOpenEligible");
    On<AppOpenCalledSignal>([this, &f](const auto& s) { Track(f.AppOpenCalled(s.Placement)); }, "AppOpenCalled");
    On<AppOpenClickedSignal>([this, &f](const auto& s) { Track(f.AppOpenClicked(s.Placement)); }, "AppOpenClicked");
    On<AdRevenueSignal>([this](const auto& s) { AddRevenueHandler(s); }, "AddRevenueHandler");
    // The handler starts before the player's data is loaded, from a fresh profile's records: the
    // two session properties are taken again once it is, and before every event (the session
    // count may rise after this handler heard the load; a day may pass during a run).
    On<foundation::UserDataLoadedSignal>([this](const auto&) { SetSessionProperties(); }, "UserDataLoaded");
    // Also set at once, so both properties have a value before the first signal arrives.
    SetSessionProperties();
}

void QentroAnalyticHandler::SetSessionProperties() {
    // Both sides are dates without a time, so calendar days are counted, not spans of 24 hours: a
    // first open at 23:50 gives 1 at 00:10 that same night. The conversion to local time has to
    // come before Date, or the day would be cut at another zone's midnight.
    const engine::DateTime firstOpened = dailyRewardController->GetFirstTimeOpenedDate().ToLocalTime().Date();
    const int retention = (engine::DateTime::Today() - firstOpened).Days();
    SetProperty(analyticEventFactory->RetentionDayProperty(), services::AnalyticValue(std::int32_t{retention}));
    SetProperty(analyticEventFactory->DaysPlayedProperty(),
                services::AnalyticValue(std::int32_t{gameSessionDataController->OpenTime()}));
}

// The refresh comes before the checks, so a sent event follows up-to-date properties, and even a
// null or dropped event still brings them up to date.
void QentroAnalyticHandler::Track(const std::shared_ptr<services::IEvent>& trackEvent) {
    analyticEventFactory->ForceUpdateAllProperties();
    // An unchanged value is not sent again, so this costs nothing on most events.
    SetSessionProperties();
    // A factory method can switch its event off by returning null or a custom event with an empty
    // name.
    if (!trackEvent) return;
    // Only custom events are tested for a name; an event of another type fails the cast and goes
    // on to be sent.
    if (const auto* custom = dynamic_cast<const services::CustomEvent*>(trackEvent.get());
        custom != nullptr && custom->EventName.empty()) {
        return;
    }
    analyticServices->Track(trackEvent);
}

// Sends an event that is only a name, with no parameters set here. It goes through Track, so it
// gets the same property refresh and an empty name sends nothing.
void QentroAnalyticHandler::TrackCustom(std::string name) {
    auto custom = std::make_shared<services::CustomEvent>();
    custom->EventName = std::move(name);
    Track(custom);
}

// Writes to the service's property set directly, without passing through Track, so it can be
// called from within Track's own refresh.
void QentroAnalyticHandler::SetProperty(const std::string& name, services::AnalyticValue value) {
    analyticServices->GetUserProperties().Set(name, std::move(value));
}

// Reads the number from the current level's record, so the controller must have such a record
// whenever an event needs it.
int QentroAnalyticHandler::CurrentLevel() { return levelDataController->GetCurrentLevelData()->Level; }

// The property takes the controller's current level and the event takes the signal's level, so the
// two differ when a level other than the current one is started. The property is set first, so it
// is in place when the event goes out.
void QentroAnalyticHandler::OnLevelStarted(int level) {
    SetProperty(analyticEventFactory->LastLevelProperty(), services::AnalyticValue(std::int32_t{CurrentLevel()}));
    // The second argument is the balance of the default soft currency at the moment the signal is
    // handled.
    Track(analyticEventFactory->LevelStart(level, inventoryDataController->GetCurrencyValue(
                                                      QentroInventoryDataController::DefaultSoftCurrencyID)));
    // Levels up to and including 50 also get an event name of their own: level 7 sends
    // "play_level_7", while level 51 sends only the LevelStart event.
    if (level <= 50) TrackCustom("play_level_" + std::to_string(level));
}

void QentroAnalyticHandler::LevelEndedHandler(const LevelEndedSignal& signal) {
    // The counts of this record are used for a win and for a loss alike, so a record must exist
    // for the signal's level.
    const std::shared_ptr<LevelData> record = levelDataController->GetLevelData(signal.Level);
    SetProperty(analyticEventFactory->LevelMaxProperty(),
                services::AnalyticValue(std::int32_t{levelDataController->MaxLevel()}));
    if (signal.IsWin) {
        Track(analyticEventFactory->LevelWin(signal.Level, signal.Time, record->WinCount));
        // Relies on the win having been counted before the signal is delivered: the count is then
        // 1 for the first win and 2 for the next, which sends no FirstWin.
        if (record->WinCount == 1) Track(analyticEventFactory->FirstWin(signal.Level, signal.Time));
    } else {
        Track(analyticEventFactory->LevelLose(signal.Level, signal.Time, record->LoseCount));
    }
    // These milestones come on top of the events above. A Complete event is sent however the level
    // ended, a Win event only after a win, and level 1 has no Win event. Losing level 5 sends
    // LevelLose and CompleteLevel5; winning it sends LevelWin, CompleteLevel5 and WinLevel5.
    // Nothing here remembers earlier ones, so a replay sends them again.
    switch (signal.Level) {
    case 10:
        Track(std::make_shared<CommonEvents::CompleteLevel10>());
        if (signal.IsWin) Track(std::make_shared<CommonEvents::WinLevel10>());
        break;
    case 5:
        Track(std::make_shared<CommonEvents::CompleteLevel5>());
        if (signal.IsWin) Track(std::make_shared<CommonEvents::WinLevel5>());
        break;
    case 1: Track(std::make_shared<CommonEvents::CompleteLevel1>()); break;
    default: break;
    }
}

void QentroAnalyticHandler::InterstitialAdDisplayedHandler(const services::InterstitialAdDisplayedSignal& signal) {
    // Both properties are set before the two events, so the events go out with this placement and
    // the new total already in place.
    SetProperty(analyticEventFactory->LastAdsPlacementProperty(), services::AnalyticValue(signal.Placement));
    // The facade counted the interstitial when it handed it to the network, before this display.
    SetProperty(analyticEventFactory->TotalInterstitialAdsProperty(),
                services::AnalyticValue(std::int32_t{adsController->WatchInterstitialAds()}));
    Track(analyticEventFactory->InterstitialShow(CurrentLevel(), signal.Placement));
    TrackCustom("Inters_Display_" + signal.Placement);
}

// Two signals lead here: a displayed rewarded ad passes true, and a completed rewarded
// interstitial passes false. Both update the last placement and the rewarded total, but only the
// first sends the display events.
void QentroAnalyticHandler::OnRewardedDisplayed(const std::string& place, bool trackDisplay) {
    SetProperty(analyticEventFactory->LastAdsPlacementProperty(), services::AnalyticValue(place));
    SetProperty(analyticEventFactory->TotalRewardedAdsProperty(),
                services::AnalyticValue(std::int32_t{adsController->WatchRewardedAds()}));
    if (!trackDisplay) {
        // An unnamed custom event, which Track drops.
        Track(analyticEventFactory->RewardedInterstitialAdDisplayed(CurrentLevel(), place));
        return;
    }
    Track(analyticEventFactory->RewardedVideoShow(CurrentLevel(), place));
    TrackCustom("Reward_Display_" + place);
}

void QentroAnalyticHandler::OnUpdateCurrency(const std::string& id, int amount, const std::string& source) {
    // A source given in the signal wins. Without one, the active screen's id is used, and with no
    // active screen either, the placement stays empty.
    std::string placement = source;
    if (placement.empty()) {
        const std::shared_ptr<screens::IScreenPresenter> active = screenManager->CurrentActiveScreen().Value();
        if (active) placement = active->ScreenId();
    }
    const int level = CurrentLevel();
    // Both totals below are read from this record, so the currency id must have one.
    const std::shared_ptr<QentroCurrencyData> record = inventoryDataController->GetCurrencyData(id);
    if (amount > 0) {
        // The event goes first and the total is set after it, the other way round from the
        // displayed-ad handlers.
        Track(analyticEventFactory->EarnVirtualCurrency(id, amount, placement, level));
        SetProperty(analyticEventFactory->TotalVirtualCurrencyEarnedProperty(),
                    services::AnalyticValue(std::int32_t{record->TotalEarned}));
        return;
    }
    // The amount is passed on with its minus sign. An amount of 0 sends no event but still sets
    // the spent total below.
    if (amount < 0) Track(analyticEventFactory->SpendVirtualCurrency(id, amount, placement, level));
    // Spent is worked out as everything earned less what is still held: 500 earned with 180 left
    // gives 320. The property name does not depend on the currency id, so with several currencies
    // it shows the one handled last.
    SetProperty(analyticEventFactory->TotalVirtualCurrencySpentProperty(),
                services::AnalyticValue(std::int32_t{record->TotalEarned - record->Value}));
}

// Sends nothing for ad revenue by default. Initialize already subscribes to the signal and calls
// this virtually, so a derived handler only has to override it and must not subscribe again.
void QentroAnalyticHandler::AddRevenueHandler(const services::AdRevenueSignal&) {}

// Dispose is exposed through the second interface; it is what ends the subscriptions made in
// Initialize.
ENGINE_REGISTER_TYPE(QentroAnalyticHandler, "Qentro.Analytics.") {
    module.Class<QentroAnalyticHandler>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroAnalyticHandler>();
}

} // namespace game_template
