/*
 * Lets the code that reports an occurrence stay unaware of which event class is sent: it passes
 * plain values and gets back a services::IEvent. The same interface also names the user properties
 * and hands out the tracker configs, so one object decides the whole vocabulary of a game. The
 * methods are pure virtual, so adding one here breaks each implementation that does not inherit a
 * body for it, such as from BaseAnalyticEventFactory.
 */
#pragma once

#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "services/analytics/IEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game_template {

// The event object of every progress and ad occurrence the analytics handler reports, and the
// customisation of the trackers the composition root builds. A game replaces events by deriving.
class IAnalyticEventFactory {
public:
    using EventPtr = std::shared_ptr<services::IEvent>;
    using ConfigPtr = std::shared_ptr<services::AnalyticsEventCustomizationConfig>;
    // Virtual, so that destroying a factory through this interface runs the derived destructor.
    virtual ~IAnalyticEventFactory() = default;

    virtual EventPtr BannerAdShow() = 0;
    // Strings are taken by value throughout, which lets an implementation move them into the
    // event.
    virtual EventPtr BannerAdLoadFail(std::string msg) = 0;
    virtual EventPtr BannerAdLoad() = 0;
    virtual EventPtr InterstitialEligible(std::string place) = 0;
    virtual EventPtr InterstitialShow(std::int32_t level, std::string place) = 0;
    virtual EventPtr InterstitialShowCompleted(std::int32_t level, std::string place) = 0;
    virtual EventPtr InterstitialClick(std::string place) = 0;
    virtual EventPtr InterstitialDownloaded(std::string place, std::int64_t loadingMilis) = 0;
    virtual EventPtr InterstitialDownloadFailed(std::string place, std::string message, std::int64_t loadingMilis) = 0;
    virtual EventPtr InterstitialCalled(std::string place) = 0;
    virtual EventPtr RewardedInterstitialAdDisplayed(std::int32_t level, std::string place) = 0;
    virtual EventPtr RewardedVideoEligible(std::string place) = 0;
    virtual EventPtr RewardedVideoOffer(std::string place) = 0;
    virtual EventPtr RewardedVideoDownloaded(std::string place, std::int64_t loadingMilis) = 0;
    virtual EventPtr RewardedVideoCalled(std::string place) = 0;
    virtual EventPtr RewardedVideoShow(std::int32_t level, std::string place) = 0;
    virtual EventPtr RewardedVideoShowFail(std::string place, std::string msg) = 0;
    // Unlike InterstitialDownloadFailed, it gets no loading time.
    virtual EventPtr RewardedLoadFail(std::string place, std::string msg) = 0;
    // isRewarded lets an implementation choose between two classes, such as
    // CommonEvents::RewardedAdCompleted and CommonEvents::RewardedSkipped.
    virtual EventPtr RewardedVideoShowCompleted(std::int32_t level, std::string place, bool isRewarded) = 0;
    virtual EventPtr RewardedVideoClick(std::string place) = 0;
    virtual EventPtr AppOpenCalled(std::string place) = 0;
    virtual EventPtr AppOpenEligible(std::string place) = 0;
    virtual EventPtr AppOpenLoadFailed() = 0;
    virtual EventPtr AppOpenLoaded() = 0;
    virtual EventPtr AppOpenFullScreenContentClosed(std::string place) = 0;
    virtual EventPtr AppOpenFullScreenContentFailed(std::string place) = 0;
    virtual EventPtr AppOpenFullScreenContentOpened(std::string place) = 0;
    virtual EventPtr AppOpenClicked(std::string place) = 0;
    // An implementation may ignore the count, as OrvaneAnalyticEventFactory does here and in
    // LevelWin.
    virtual EventPtr LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t loseCount) = 0;
    virtual EventPtr LevelStart(std::int32_t level, std::int32_t gold) = 0;
    virtual EventPtr LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t winCount) = 0;
    virtual EventPtr FirstWin(std::int32_t level, std::int32_t timeSpent) = 0;
    virtual EventPtr LevelSkipped(std::int32_t level, std::int32_t timeSpent) = 0;
    virtual EventPtr EarnVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement,
                                         std::int32_t level) = 0;
    virtual EventPtr SpendVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string placement,
                                          std::int32_t level) = 0;
    virtual EventPtr TutorialCompletion(bool success, std::string tutorialId) = 0;
    // The one method that returns nothing: it is called for its effect, not for an event, a key or
    // a config.
    virtual void ForceUpdateAllProperties() = 0;
    // The user-property keys the handler sets.
    virtual std::string LevelMaxProperty() const = 0;
    // Keys are methods and not constants so that a game can rename them. Changing one starts a new
    // property; values stored under the old key stay there.
    virtual std::string LastLevelProperty() const = 0;
    virtual std::string LastAdsPlacementProperty() const = 0;
    virtual std::string TotalInterstitialAdsProperty() const = 0;
    virtual std::string TotalRewardedAdsProperty() const = 0;
    virtual std::string TotalVirtualCurrencySpentProperty() const = 0;
    virtual std::string TotalVirtualCurrencyEarnedProperty() const = 0;
    virtual std::string DaysPlayedProperty() const = 0;
    virtual std::string RetentionDayProperty() const = 0;
    // Returns a pointer to a config that can be modified, so the caller shares it with the factory
    // unless the implementation makes a copy.
    virtual ConfigPtr FireBaseAnalyticsEventCustomizationConfig() const = 0;
    virtual ConfigPtr ByteBrewAnalyticsEventCustomizationConfig() const = 0;
};

} // namespace game_template
