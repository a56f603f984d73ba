/*
 * Supplies the default event object for each progress and ad occurrence, so that a game's factory
 * overrides just the events it wants to change. Callers hand in plain values and get back a shared
 * event; the tracker configs and user-property keys are read from the same object. The signal bus,
 * the analytic services and the subscriptions live as long as the factory does. A derived class
 * passes the first two up through its constructor and then fills the configs it inherits, as
 * OrvaneAnalyticEventFactory does.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/analytics/IAnalyticEventFactory.h"

#include <memory>
#include <string>

namespace game_template {

// The template's events, and every paid ad impression tracked as "ad_impression". The trackers'
// configs start empty; a game's factory fills its own.
class BaseAnalyticEventFactory : public IAnalyticEventFactory {
public:
    // Both pointers are shared, so the factory can keep the bus and the services alive. A derived
    // constructor has to forward both.
    BaseAnalyticEventFactory(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<services::IAnalyticServices> analyticServices);
    ~BaseAnalyticEventFactory() override;

    EventPtr BannerAdShow() override;
    EventPtr BannerAdLoadFail(std::string msg) override;
    EventPtr BannerAdLoad() override;
    EventPtr InterstitialEligible(std::string place) override;
    EventPtr InterstitialShow(std::int32_t level, std::string place) override;
    // The unnamed first parameter is the level in the interface. It must stay, because override
    // needs the same parameter types.
    EventPtr InterstitialShowCompleted(std::int32_t, std::string place) override;
    EventPtr InterstitialClick(std::string place) override;
    EventPtr InterstitialDownloaded(std::string place, std::int64_t loadingMilis) override;
    EventPtr InterstitialDownloadFailed(std::string place, std::string message, std::int64_t loadingMilis) override;
    EventPtr InterstitialCalled(std::string place) override;
    EventPtr RewardedInterstitialAdDisplayed(std::int32_t, std::string) override;
    EventPtr RewardedVideoEligible(std::string place) override;
    EventPtr RewardedVideoOffer(std::string place) override;
    EventPtr RewardedVideoDownloaded(std::string place, std::int64_t loadingMilis) override;
    EventPtr RewardedVideoCalled(std::string place) override;
    EventPtr RewardedVideoShow(std::int32_t level, std::string place) override;
    // The unnamed string is the interface's msg.
    EventPtr RewardedVideoShowFail(std::string place, std::string) override;
    EventPtr RewardedLoadFail(std::string place, std::string msg) override;
    EventPtr RewardedVideoShowCompleted(std::int32_t, std::string place, bool isRewarded) override;
    EventPtr RewardedVideoClick(std::string place) override;
    EventPtr AppOpenCalled(std::string place) override;
    EventPtr AppOpenEligible(std::string place) override;
    EventPtr AppOpenLoadFailed() override;
    EventPtr AppOpenLoaded() override;
    EventPtr AppOpenFullScreenContentClosed(std::string place) override;
    EventPtr AppOpenFullScreenContentFailed(std::string place) override;
    EventPtr AppOpenFullScreenContentOpened(std::string place) override;
    EventPtr AppOpenClicked(std::string place) override;
    // The unnamed last number is the interface's loseCount; LevelWin below leaves out the name of
    // winCount in the same way.
    EventPtr LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t) override;
    EventPtr LevelStart(std::int32_t level, std::int32_t gold) override;
    EventPtr LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t) override;
    EventPtr FirstWin(std::int32_t level, std::int32_t timeSpent) override;
    EventPtr LevelSkipped(std::int32_t level, std::int32_t timeSpent) override;
    EventPtr EarnVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement, std::int32_t level) override;
    EventPtr SpendVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement, std::int32_t level) override;
    EventPtr TutorialCompletion(bool success, std::string tutorialId) override;
    // Does nothing here, but being defined it spares derived factories from having to implement
    // the pure virtual.
    void ForceUpdateAllProperties() override {}
    // A derived factory can override a single key, and the others keep the names below.
    std::string LevelMaxProperty() const override { return "level_max"; }
    std::string LastLevelProperty() const override { return "last_level"; }
    std::string LastAdsPlacementProperty() const override { return "last_placement"; }
    std::string TotalInterstitialAdsProperty() const override { return "total_interstitial_ads"; }
    std::string TotalRewardedAdsProperty() const override { return "total_rewarded_ads"; }
    std::string TotalVirtualCurrencySpentProperty() const override { return "total_spent"; }
    std::string TotalVirtualCurrencyEarnedProperty() const override { return "total_earned"; }
    std::string DaysPlayedProperty() const override { return "days_played"; }
    std::string RetentionDayProperty() const override { return "retention"; }
    // The method is const, yet it returns the shared config itself and not a copy. A write through
    // the returned pointer is seen by every holder of it.
    ConfigPtr FireBaseAnalyticsEventCustomizationConfig() const override { return fireBaseConfig; }
    ConfigPtr ByteBrewAnalyticsEventCustomizationConfig() const override { return byteBrewConfig; }
    // Neither virtual nor part of IAnalyticEventFactory, so it can be called only through this
    // class or one derived from it. The same method declared in a derived class would hide this
    // one, not override it.
    ConfigPtr AppsFlyerAnalyticsEventCustomizationConfig() const { return appsFlyerConfig; }

    // The custom event's name for a paid impression.
    std::string EvenName = "ad_impression";

protected:
    // Virtual, so a game can replace how a paid impression is handled without touching the rest of
    // the factory.
    virtual void OnAdsRevenue(const services::AdRevenueSignal& signal);

    // The three configs are created by these initialisers before any constructor body runs, so a
    // derived constructor can fill them at once without a null check.
    ConfigPtr appsFlyerConfig = std::make_shared<services::AnalyticsEventCustomizationConfig>();
    ConfigPtr fireBaseConfig = std::make_shared<services::AnalyticsEventCustomizationConfig>();
    ConfigPtr byteBrewConfig = std::make_shared<services::AnalyticsEventCustomizationConfig>();
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<services::IAnalyticServices> analyticServices;

private:
    // Declared last and therefore destroyed first, while signalBus and analyticServices are still
    // held. Moving it above them would reverse that order.
    engine::Subscriptions subscriptions;
};

} // namespace game_template
