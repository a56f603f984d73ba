/*
 * Sends events built by the game's factory through the analytics service and checks what a tracker
 * gets: name, parameter order and values. The fixture resolves the signal bus and the service from
 * one project scope, builds the factory over both, and puts two recording trackers on the same
 * bus. A test hands an event to Track, or fires a signal, and then reads the trackers' received
 * lists. Those lists are shared state, so they are cleared once set-up has finished and again
 * before each event that goes through Send.
 */
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/analytics/OrvaneAnalyticEventFactory.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/RecordingTracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game_template {
namespace {

using services::AnalyticValue;
using Names = std::vector<std::string>;

// The game's factory over the real analytics core, with two trackers configured as the template's
// are: a plain one and one with the factory's Firebase config.
class AnalyticEventCatalogueTests : public testkit::ProjectScopeFixture {
protected:
    void SetUp() override {
        // Set before the project is built, and not moved afterwards by these tests. The level-end
        // test expects this very number back as timer_stamp, so the two must change together.
        runtime.SetUtcNow(std::chrono::sys_seconds(std::chrono::seconds(1'800'000'123)));
        project = BuildProject([](engine::di::ContainerBuilder& builder) {
            services::AnalyticServiceInstaller::RegisterAnalyticService(builder);
        });
        signalBus = project->Resolve<foundation::SignalBus>();
        analytics = project->Resolve<services::IAnalyticServices>();
        factory = std::make_shared<OrvaneAnalyticEventFactory>(signalBus, analytics);
        plain = std::make_shared<testkit::RecordingTracker>(signalBus);
        // Built like the plain tracker except for the config argument, so a name that differs
        // between the two records of one event comes from that config.
        firebase =
            std::make_shared<testkit::RecordingTracker>(signalBus, *factory->FireBaseAnalyticsEventCustomizationConfig());
        plain->Initialize();
        firebase->Initialize();
        analytics->Start();
        // Drops whatever arrived during Initialize and Start. Tests that skip Send count and index
        // the records from zero, and would otherwise be off by those.
        plain->received.clear();
        firebase->received.clear();
    }
    // What the plain tracker received for one event.
    testkit::RecordingTracker::Received Send(const IAnalyticEventFactory::EventPtr& event) {
        // Cleared here so that the size check below counts this event alone, even when a test
        // calls Send several times.
        plain->received.clear();
        analytics->Track(event);
        // A non-fatal check, because gtest's ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_EQ(plain->received.size(), 1u);
        // front() on an empty vector is undefined, so a missing record becomes a default one and
        // the caller goes on to its own checks.
        return plain->received.empty() ? testkit::RecordingTracker::Received{} : plain->received.front();
    }

    // Declared first, so it is destroyed last of these members: the trackers, the factory and the
    // resolved services let go of their references before the scope does.
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<services::IAnalyticServices> analytics;
    std::shared_ptr<OrvaneAnalyticEventFactory> factory;
    std::shared_ptr<testkit::RecordingTracker> plain;
    std::shared_ptr<testkit::RecordingTracker> firebase;
};

TEST_F(AnalyticEventCatalogueTests, EachOperationSendsItsNameAndParametersInOrder) {
    struct Case {
        // Takes the factory as its interface, so each row goes through the virtual operation the
        // game code can call, not through the concrete class.
        std::function<IAnalyticEventFactory::EventPtr(IAnalyticEventFactory&)> make;
        std::string name;
        Names parameters;
    };
    // Each row is a factory call, the event name and the parameter names in sending order. That
    // order need not follow the arguments: InterstitialShow(4, "Win") sends the placement first.
    // An argument may also be left out, as the 4 of InterstitialShowCompleted is, and LevelStart
    // turns two arguments into five parameters. An empty list means that the event carries none.
    const std::vector<Case> cases{
        {[](auto& f) { return f.BannerAdShow(); }, "banner_shown", {}},
        {[](auto& f) { return f.BannerAdLoadFail("no fill"); }, "banner_load_fail", {"errormsg"}},
        {[](auto& f) { return f.InterstitialShow(4, "Win"); }, "interstitial_ad_displayed", {"placememt", "level"}},
        {[](auto& f) { return f.InterstitialShowCompleted(4, "Win"); }, "interstitial_ad_closed", {"placememt"}},
        {[](auto& f) { return f.InterstitialDownloaded("Win", 120); }, "interstitial_ad_downloaded",
         {"placememt", "loading_milis"}},
        {[](auto& f) { return f.InterstitialDownloadFailed("Win", "timeout", 900); }, "interstitial_ad_load_failed",
         {"placememt", "message", "loading_milis"}},
        {[](auto& f) { return f.RewardedLoadFail("Shop", "none"); }, "rewarded_ad_load_failed",
         {"placememt", "loading_milis", "msg"}},
        {[](auto& f) { return f.RewardedVideoShow(2, "Shop"); }, "rewarded_ad_displayed", {"placememt", "level"}},
        {[](auto& f) { return f.RewardedVideoShowFail("Shop", "x"); }, "rewarded_ad_show_fail", {"placememt"}},
        {[](auto& f) { return f.RewardedVideoShowCompleted(7, "Game_Over", true); }, "rewarded_ad_completed",
         {"placememt"}},
        {[](auto& f) { return f.RewardedVideoClick("Shop"); }, "rewarded_ad_load_clicked", {"placememt"}},
        {[](auto& f) { return f.AppOpenFullScreenContentOpened("resume"); }, "app_open_full_screen_content_opened",
         {"placement"}},
        {[](auto& f) { return f.AppOpenLoadFailed(); }, "app_open_load_failed", {}},
        {[](auto& f) { return f.FirstWin(3, 20); }, "first_win", {"level", "time_spent"}},
        {[](auto& f) { return f.SpendVirtualCurrency("Coin", -50, "shop", 3); }, "spend_virtual_currency",
         {"virtual_currency_name", "value", "placement", "level"}},
        {[](auto& f) { return f.TutorialCompletion(true, "intro"); }, "tutorial_completion", {"success", "tutorial_id"}},
        {[](auto& f) { return f.LevelStart(5, 300); }, "level_start",
         {"level", "gold", "world_id", "play_mode", "time_stamp"}},
    };
    for (const auto& c : cases) {
        // Adds the event name to a failure message, since the same two checks run for every row.
        SCOPED_TRACE(c.name);
        const auto sent = Send(c.make(*factory));
        EXPECT_EQ(sent.name, c.name);
        // Comparing vectors checks number, spelling and order together, so a swapped pair of
        // parameters fails too.
        EXPECT_EQ(testkit::RecordingTracker::Names(sent), c.parameters);
    }
}

// The last argument of RewardedVideoShowCompleted picks the event: true gives
// rewarded_ad_completed in the table above, false gives rewarded_skipped here.
TEST_F(AnalyticEventCatalogueTests, TheValuesKeepTheirTypesAndTheSkippedRewardIsItsOwnEvent) {
    const auto skipped = Send(factory->RewardedVideoShowCompleted(7, "Game_Over", false));
    EXPECT_EQ(skipped.name, "rewarded_skipped");
    // Fatal, because the next line dereferences data.
    ASSERT_TRUE(skipped.data);
    EXPECT_EQ(skipped.data->At("placememt"), AnalyticValue(std::string("Game_Over")));

    const auto spent = Send(factory->SpendVirtualCurrency("Coin", -50, "shop", 3));
    ASSERT_TRUE(spent.data);
    // The amount keeps its minus sign and is expected as a 64-bit integer, while the level is a
    // 32-bit one.
    EXPECT_EQ(spent.data->At("value"), AnalyticValue(std::int64_t{-50}));
    EXPECT_EQ(spent.data->At("level"), AnalyticValue(std::int32_t{3}));

    const auto started = Send(factory->LevelStart(5, 300));
    ASSERT_TRUE(started.data);
    // Neither play_mode nor time_stamp is an argument of LevelStart. The event supplies them
    // itself, and time_stamp stays 0 although the clock is set.
    EXPECT_EQ(started.data->At("play_mode"), AnalyticValue(std::string("classic")));
    EXPECT_EQ(started.data->At("time_stamp"), AnalyticValue(std::int64_t{0}));
}

TEST_F(AnalyticEventCatalogueTests, WinsAndLossesAreOneLevelEndRecordStampedInUnixSeconds) {
    struct Case {
        bool win;
        std::string reason;
    };
    for (const Case& c : {Case{true, "win"}, Case{false, ""}}) {
        SCOPED_TRACE(c.reason);
        // Both calls get the same arguments, so only success and reason may differ: 12 comes back
        // as level, and 45 as time_play in floating point.
        const auto sent = Send(c.win ? factory->LevelWin(12, 45, 3) : factory->LevelLose(12, 45, 3));
        EXPECT_EQ(sent.name, "level_end");
        EXPECT_EQ(testkit::RecordingTracker::Names(sent), (Names{"level", "success", "play_mode", "reason", "world_id",
                                                                "time_play", "ad_duration", "timer_stamp"}));
        ASSERT_TRUE(sent.data);
        EXPECT_EQ(sent.data->At("level"), AnalyticValue(std::int32_t{12}));
        EXPECT_EQ(sent.data->At("success"), AnalyticValue(c.win));
        EXPECT_EQ(sent.data->At("reason"), AnalyticValue(c.reason));
        EXPECT_EQ(sent.data->At("world_id"), AnalyticValue(std::int32_t{0}));
        EXPECT_EQ(sent.data->At("time_play"), AnalyticValue(45.0));
        EXPECT_EQ(sent.data->At("ad_duration"), AnalyticValue(0.0));
        // Unlike level_start, this event takes its stamp from the clock that SetUp fixed.
        EXPECT_EQ(sent.data->At("timer_stamp"), AnalyticValue(std::int64_t{1'800'000'123}));
    }
}

TEST_F(AnalyticEventCatalogueTests, APaidImpressionIsAnAdImpressionEverywhereAndTheRevenueEventIsRenamedForFirebase) {
    services::AdsRevenueEvent revenue;
    revenue.AdsRevenueSourceId = "mediation";
    revenue.AdNetwork = "net";
    revenue.AdUnit = "unit";
    revenue.AdFormat = "INTER";
    revenue.NetworkPlacement = "np";
    revenue.Placement = "Win";
    revenue.Currency = "USD";
    revenue.Revenue = 0.0012;
    // The signal goes first and the direct Track second. The checks below rely on that order:
    // record 0 is the impression made from the signal, record 1 the revenue event itself.
    signalBus->Fire(services::AdRevenueSignal(revenue));
    analytics->Track(std::make_shared<services::AdsRevenueEvent>(revenue));

    for (const auto* tracker : {plain.get(), firebase.get()}) {
        // Fatal, so that the indexing here and after the loop never goes past the end of the list.
        ASSERT_EQ(tracker->received.size(), 2u);
        const auto& impression = tracker->received[0];
        EXPECT_EQ(impression.name, "ad_impression");
        EXPECT_EQ(testkit::RecordingTracker::Names(impression),
                  (Names{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "placement", "currency", "value"}));
        ASSERT_TRUE(impression.data);
        EXPECT_EQ(impression.data->At("value"), AnalyticValue(0.0012));
    }
    // Without a config the event keeps its own name; the Firebase config turns the same event into
    // ad_impression_qmx.
    EXPECT_EQ(plain->received[1].name, "ads_revenue_event");
    const auto& renamed = firebase->received[1];
    EXPECT_EQ(renamed.name, "ad_impression_qmx");
    // Eight names against the seven of ad_impression: network_placement is the extra one, just
    // before placement.
    EXPECT_EQ(testkit::RecordingTracker::Names(renamed),
              (Names{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "network_placement", "placement",
                     "currency", "value"}));
}

TEST_F(AnalyticEventCatalogueTests, TheRewardedInterstitialIsAnUnnamedEventThatNoTrackerSends) {
    // Tracked directly, because Send would fail on an event that leaves no record.
    analytics->Track(factory->RewardedInterstitialAdDisplayed(3, "Win"));
    EXPECT_TRUE(plain->received.empty());
    EXPECT_TRUE(firebase->received.empty());
}

TEST_F(AnalyticEventCatalogueTests, TheUserPropertyKeysAndTheTrackerConfigs) {
    // The nine keys are gathered into one list, so a single comparison covers them all and a
    // mismatch prints both lists.
    EXPECT_EQ((Names{factory->LevelMaxProperty(), factory->LastLevelProperty(), factory->LastAdsPlacementProperty(),
                     factory->TotalInterstitialAdsProperty(), factory->TotalRewardedAdsProperty(),
                     factory->TotalVirtualCurrencySpentProperty(), factory->TotalVirtualCurrencyEarnedProperty(),
                     factory->DaysPlayedProperty(), factory->RetentionDayProperty()}),
              (Names{"level_max", "last_level", "last_placement", "total_interstitial_ads", "total_rewarded_ads",
                     "total_spent", "total_earned", "days_played", "retention"}));
    // Pins the number of Firebase entries, so adding or removing one means changing this count.
    EXPECT_EQ(factory->FireBaseAnalyticsEventCustomizationConfig()->CustomEventKeys.size(), 9u);
    EXPECT_TRUE(factory->ByteBrewAnalyticsEventCustomizationConfig()->CustomEventKeys.empty());
    // The lookup key is "BannerShown", not the "banner_shown" under which the plain tracker
    // receives the event.
    EXPECT_EQ(factory->AppsFlyerAnalyticsEventCustomizationConfig()->CustomEventKeys.at("BannerShown"), "af_banner_shown");
}

} // namespace
} // namespace game_template
