/*
 * Builds the default analytic events for ads, levels, currency and tutorials, and reports ad
 * revenue. The two jobs run separately: the builder methods only return an event and leave
 * tracking to the caller, while revenue arrives through a signal subscribed to in the constructor
 * and is tracked here. Some builders drop arguments that their event does not take, so a caller
 * cannot assume that everything passed in is reported.
 */
#include "template/analytics/BaseAnalyticEventFactory.h"

#include "engine/types/RegisterType.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/CustomEvent.h"
#include "template/analytics/CommonEvents.h"

#include <utility>

namespace game_template {

// The member is written as this->signalBus because the parameter of the same name hides it and has
// already been moved from; using the parameter would dereference a null pointer. The callback
// captures this, so the subscription must not outlive the object.
BaseAnalyticEventFactory::BaseAnalyticEventFactory(std::shared_ptr<foundation::SignalBus> signalBus,
                                                   std::shared_ptr<services::IAnalyticServices> analyticServices)
    : signalBus(std::move(signalBus)), analyticServices(std::move(analyticServices)) {
    // Virtual dispatch happens at delivery, so a derived factory's handler is the one that runs.
    subscriptions.Add(this->signalBus->SubscribeScoped<services::AdRevenueSignal>(
        foundation::SignalBus::Callback<services::AdRevenueSignal>(
            [this](const services::AdRevenueSignal& signal) { OnAdsRevenue(signal); }, "OnAdsRevenue")));
}

BaseAnalyticEventFactory::~BaseAnalyticEventFactory() = default;

// Copies one revenue record into a custom event and tracks it at once. An override replaces the
// whole report, so it has to call this version if the default event should still be sent.
void BaseAnalyticEventFactory::OnAdsRevenue(const services::AdRevenueSignal& signal) {
    const services::AdsRevenueEvent& revenue = signal.AdsRevenueEvent;
    auto impression = std::make_shared<services::CustomEvent>();
    // The name does not depend on the signal, so revenue from every network and format is tracked
    // under one event name and told apart by the parameters.
    impression->EventName = EvenName;
    auto parameters = std::make_shared<services::EventParameters>();
    // The source id goes under ad_platform and the network under ad_source; the two are easy to
    // swap by mistake.
    parameters->Add("ad_platform", services::AnalyticValue(revenue.AdsRevenueSourceId));
    parameters->Add("ad_source", services::AnalyticValue(revenue.AdNetwork));
    parameters->Add("ad_unit_name", services::AnalyticValue(revenue.AdUnit));
    parameters->Add("ad_format", services::AnalyticValue(revenue.AdFormat));
    parameters->Add("placement", services::AnalyticValue(revenue.Placement));
    parameters->Add("currency", services::AnalyticValue(revenue.Currency));
    // The amount is passed on without conversion and means something only together with the
    // currency: 0.02 with USD is sent as those two values.
    parameters->Add("value", services::AnalyticValue(revenue.Revenue));
    // The local pointer is empty after this move, so further parameters must be added above it.
    impression->EventProperties = std::move(parameters);
    analyticServices->Track(std::move(impression));
}

// Uses an event from the services layer, while most of the other builders use CommonEvents.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::BannerAdShow() {
    return std::make_shared<services::BannerShown>();
}
// Text arguments are taken by value and moved into the event, here and in the builders below, so a
// caller passing a temporary avoids a copy.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::BannerAdLoadFail(std::string msg) {
    return std::make_shared<CommonEvents::BannerLoadFail>(std::move(msg));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::BannerAdLoad() {
    return std::make_shared<CommonEvents::BannerLoad>();
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::InterstitialEligible(std::string place) {
    return std::make_shared<CommonEvents::InterstitialAdEligible>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::InterstitialShow(std::int32_t level, std::string place) {
    return std::make_shared<CommonEvents::InterstitialAdDisplayed>(level, std::move(place));
}
// The level is accepted but not reported, unlike in InterstitialShow.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::InterstitialShowCompleted(std::int32_t /*level*/, std::string place) {
    return std::make_shared<CommonEvents::InterstitialAdClosed>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::InterstitialClick(std::string place) {
    return std::make_shared<CommonEvents::InterstitialAdClicked>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::InterstitialDownloaded(std::string place, std::int64_t loadingMilis) {
    return std::make_shared<CommonEvents::InterstitialAdDownloaded>(std::move(place), loadingMilis);
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::InterstitialDownloadFailed(std::string place, std::string message, std::int64_t loadingMilis) {
    return std::make_shared<CommonEvents::InterstitialAdLoadFailed>(std::move(place), std::move(message), loadingMilis);
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::InterstitialCalled(std::string place) {
    return std::make_shared<CommonEvents::InterstitialAdCalled>(std::move(place));
}
// Returns a custom event with no name or parameters set, and ignores both arguments. The pointer
// is not null, so a caller can still use it, but a derived factory must override this to report
// anything about the ad.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedInterstitialAdDisplayed(std::int32_t /*level*/, std::string /*place*/) {
    return std::make_shared<services::CustomEvent>();
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoEligible(std::string place) {
    return std::make_shared<CommonEvents::RewardedAdEligible>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoOffer(std::string place) {
    return std::make_shared<CommonEvents::RewardedAdOffer>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoDownloaded(std::string place, std::int64_t loadingMilis) {
    return std::make_shared<CommonEvents::RewardedAdLoaded>(std::move(place), loadingMilis);
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoCalled(std::string place) {
    return std::make_shared<CommonEvents::RewardedAdCalled>(std::move(place));
}
// The event takes the place first and the level second, the reverse of InterstitialAdDisplayed.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoShow(std::int32_t level, std::string place) {
    return std::make_shared<CommonEvents::RewardedAdDisplayed>(std::move(place), level);
}
// The failure message is dropped; only the place is reported.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoShowFail(std::string place, std::string /*msg*/) {
    return std::make_shared<CommonEvents::RewardedAdShowFail>(std::move(place));
}
// No loading time is passed in, unlike in InterstitialDownloadFailed, so the event gets a fixed 0
// between the place and the message.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedLoadFail(std::string place, std::string msg) {
    return std::make_shared<CommonEvents::RewardedAdLoadFailed>(std::move(place), 0, std::move(msg));
}
// One ending yields one of two event types: for the place "shop", true gives RewardedAdCompleted
// and false gives RewardedSkipped.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoShowCompleted(std::int32_t /*level*/, std::string place, bool isRewarded) {
    if (isRewarded) return std::make_shared<CommonEvents::RewardedAdCompleted>(std::move(place));
    return std::make_shared<CommonEvents::RewardedSkipped>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::RewardedVideoClick(std::string place) {
    return std::make_shared<CommonEvents::RewardedAdLoadClicked>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenCalled(std::string place) {
    return std::make_shared<CommonEvents::AppOpenCalled>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenEligible(std::string place) {
    return std::make_shared<CommonEvents::AppOpenEligible>(std::move(place));
}
// Takes no place or reason, so failures of this kind cannot be told apart by the event's
// arguments.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenLoadFailed() {
    return std::make_shared<CommonEvents::AppOpenLoadFailed>();
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenLoaded() {
    return std::make_shared<CommonEvents::AppOpenLoaded>();
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentClosed(std::string place) {
    return std::make_shared<CommonEvents::AppOpenFullScreenContentClosed>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentFailed(std::string place) {
    return std::make_shared<CommonEvents::AppOpenFullScreenContentFailed>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentOpened(std::string place) {
    return std::make_shared<CommonEvents::AppOpenFullScreenContentOpened>(std::move(place));
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::AppOpenClicked(std::string place) {
    return std::make_shared<CommonEvents::AppOpenClicked>(std::move(place));
}
// The lose count is not passed on, just as LevelWin leaves out its win count; a derived factory
// that needs them must override these methods.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t /*loseCount*/) {
    return std::make_shared<CommonEvents::LevelLose>(level, timeSpent);
}
// The third argument is always 0, as the method receives only the level and the gold.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::LevelStart(std::int32_t level, std::int32_t gold) {
    return std::make_shared<CommonEvents::LevelStart>(level, gold, 0);
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t /*winCount*/) {
    return std::make_shared<CommonEvents::LevelWin>(level, timeSpent);
}
// Does not check that this is the first win; the caller decides when to ask for this event.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::FirstWin(std::int32_t level, std::int32_t timeSpent) {
    return std::make_shared<CommonEvents::FirstWin>(level, timeSpent);
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::LevelSkipped(std::int32_t level, std::int32_t timeSpent) {
    return std::make_shared<CommonEvents::LevelSkipped>(level, timeSpent);
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::EarnVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement, std::int32_t level) {
    return std::make_shared<CommonEvents::EarnVirtualCurrency>(std::move(virtualCurrencyName), value, std::move(placement), level);
}
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::SpendVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement, std::int32_t level) {
    return std::make_shared<CommonEvents::SpendVirtualCurrency>(std::move(virtualCurrencyName), value, std::move(placement), level);
}
// Success and failure share one event type and differ only in the flag, unlike levels, where a win
// and a loss have separate types.
IAnalyticEventFactory::EventPtr BaseAnalyticEventFactory::TutorialCompletion(bool success, std::string tutorialId) {
    return std::make_shared<CommonEvents::TutorialCompletion>(success, std::move(tutorialId));
}

ENGINE_REGISTER_TYPE(IAnalyticEventFactory, "Qentro.Analytics.") {
    module.Interface<IAnalyticEventFactory>(names);
}
// Marked abstract although every method shown has a body: a derived factory is the one to create,
// and it gets the revenue subscription through this constructor.
ENGINE_REGISTER_TYPE(BaseAnalyticEventFactory, "Qentro.Analytics.") {
    module.Class<BaseAnalyticEventFactory>(names).Abstract().Interface<IAnalyticEventFactory>();
}

} // namespace game_template
