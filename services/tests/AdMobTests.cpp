/*
 * Runs the AdMob services against a scripted local SDK: a test queues the answers for loads and
 * shows, advances simulated time, then checks the signals, the number of requests and the banner
 * views made. AdMobTests drives AdMobAdService through direct calls, while AdMobWrapperTests
 * covers the wrapper's app-open ads and MRECs with their expiry and retries. Answers meant for the
 * first loads and changed ad ids must be in place before the services start. App-open waits are
 * measured in scaled game time, those of MREC views in real time.
 */
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/CoreEvents.h"
#include "services/tests/AdNetworkFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace services {
namespace {

using platform::AdFamily;
using platform::AdShowScript;
using platform::ScriptedAnswer;

class AdMobTests : public adtest::AdNetworkFixture {
protected:
    // Passing AdMob alone keeps the mediation network and the wrapper, with their own loads and
    // signals, out of what a test counts.
    void Start(unsigned services = Max | AdMob | Wrapper) {
        Build(services);
        service = Get<AdMobAdService>();
    }

    // The ad signals of a show, without the loads around it.
    std::vector<std::string> ShowSignals() const {
        std::vector<std::string> shown;
        for (const auto& text : signals.Texts()) {
            // Signals are dropped by a part of their text, so a new show signal with one of these
            // words in it would be missing from the comparison too.
            if (text.find("Loaded") == std::string::npos && text.find("AdRequest") == std::string::npos) {
                shown.push_back(text);
            }
        }
        return shown;
    }

    std::shared_ptr<AdMobAdService> service;
};

// Each show ends in exactly one of the two callbacks. The signals are compared as a list, so their
// order is fixed as well: Closed comes last, and an ad that cannot be shown goes from Called
// straight to Skipped without a Closed.
TEST_F(AdMobTests, ARewardedAdEndsOnceRewardedClosedWithoutRewardOrNotShown) {
    struct Case {
        const char* name;
        AdShowScript show;
        int completed;
        int failed;
        std::vector<std::string> signals;
    };
    // An unchanged script displays the ad and grants the reward; the other two switch off one of
    // these each.
    AdShowScript rewards;
    AdShowScript closesEarly;
    closesEarly.rewards = false;
    AdShowScript cannotShow;
    cannotShow.displays = false;
    const std::vector<Case> cases = {
        {"rewarded", rewards, 1, 0,
         {"RewardedAdCalledSignal(Revive)", "RewardedAdDisplayedSignal(Revive)", "RewardedAdEligibleSignal(Revive)",
          "RewardedAdCompletedSignal(Revive)", "RewardedAdClosedSignal(Revive)"}},
        {"closed without reward", closesEarly, 0, 1,
         {"RewardedAdCalledSignal(Revive)", "RewardedAdDisplayedSignal(Revive)", "RewardedAdEligibleSignal(Revive)",
          "RewardedSkippedSignal(Revive)", "RewardedAdClosedSignal(Revive)"}},
        {"not shown", cannotShow, 0, 1, {"RewardedAdCalledSignal(Revive)", "RewardedSkippedSignal(Revive)"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh SDK, set before Start() builds the services on it, so no script
        // or loaded ad is left from the case before.
        mobileAds = std::make_shared<platform::LocalMobileAds>(runtime.GetRuntime());
        mobileAds->Scripts().PushShow(AdFamily::Rewarded, c.show);
        Start(AdMob);
        service->LoadRewardAds("Revive");
        ASSERT_TRUE(runtime.RunUntil([&] { return service->IsRewardedAdReady("Revive"); })) << c.name;
        signals.Clear();
        int completed = 0;
        int failed = 0;
        service->ShowRewardedAd("Revive", [&] { ++completed; }, [&] { ++failed; });
        // Runs past the end of the show, so that a callback called a second time would be counted
        // too.
        runtime.RunFor(6.0f, 0.1f);
        EXPECT_EQ(ShowSignals(), c.signals) << c.name;
        EXPECT_EQ(completed, c.completed) << c.name;
        EXPECT_EQ(failed, c.failed) << c.name;
        // A show uses up the ad, even when it could not be displayed, and nothing in this setup
        // loads the next one.
        EXPECT_FALSE(service->IsRewardedAdReady("Revive"));
        project->Dispose();
    }
}

// One rewarded and one interstitial ad serve all placements: loaded for "", they are ready for
// "PopupWin" or "Anything" too. A further load for another placement is ignored, so the SDK still
// counts one request of each kind.
TEST_F(AdMobTests, ALoadedAdIsNotLoadedAgainAndAnswersForEveryPlacement) {
    Start(AdMob);
    service->LoadRewardAds("");
    service->LoadInterstitialAd("");
    ASSERT_TRUE(runtime.RunUntil([&] { return service->IsRewardedAdReady("") && service->IsInterstitialAdReady(""); }));
    EXPECT_TRUE(service->IsInterstitialAdReady("PopupWin"));
    EXPECT_TRUE(service->IsRewardedAdReady("Anything"));
    signals.Clear();
    service->LoadRewardAds("Revive");
    service->LoadInterstitialAd("PopupWin");
    // A load answers some frames after the call, so an unwanted one needs this time to show in the
    // signals.
    runtime.StepFrames(3);
    EXPECT_EQ(mobileAds->LoadRequests(AdFamily::Rewarded), 1u);
    EXPECT_EQ(mobileAds->LoadRequests(AdFamily::Interstitial), 1u);
    EXPECT_TRUE(signals.entries.empty());
}

// For a while two ads exist, the one on screen and the freshly loaded one. The close of the first
// must still be reported under its own placement.
TEST_F(AdMobTests, AnInterstitialOnScreenClosesEvenWhenTheNextOneLoadsDuringItsShow) {
    Start(AdMob);
    service->LoadInterstitialAd("");
    ASSERT_TRUE(runtime.RunUntil([&] { return service->IsInterstitialAdReady(""); }));
    service->ShowInterstitialAd("PopupWin");
    // Lets the ad come on screen before the next load begins.
    runtime.StepFrames(2);
    // What the preloader does during a show: the shown ad is no longer ready, so it loads.
    service->LoadInterstitialAd("PopupWin");
    ASSERT_TRUE(runtime.RunUntil([&] { return service->IsInterstitialAdReady(""); }));
    runtime.RunFor(6.0f, 0.1f);

    EXPECT_EQ(signals.Of<InterstitialAdDisplayedSignal>().size(), 1u);
    const auto closed = signals.Of<InterstitialAdClosedSignal>();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].text, "InterstitialAdClosedSignal(PopupWin)");
    // The close of the old ad must not take the new one with it.
    EXPECT_TRUE(service->IsInterstitialAdReady(""));

    // One event for the one ad shown; the ad loaded meanwhile has earned nothing. The placement
    // shown is found in NetworkPlacement, while Placement stays empty.
    const auto revenue = Tracked<AdsRevenueEvent>();
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]->AdsRevenueSourceId, "admob_sdk");
    EXPECT_EQ(revenue[0]->AdNetwork, "AdMob");
    EXPECT_EQ(revenue[0]->AdFormat, "INTER");
    EXPECT_EQ(revenue[0]->NetworkPlacement, "PopupWin");
    EXPECT_EQ(revenue[0]->Placement, "");
    EXPECT_DOUBLE_EQ(revenue[0]->Revenue, 0.002);
}

// The second call changes only the anchor. Its 468 x 60 has no effect, since the view keeps the
// size it was made with, and no second request is sent.
TEST_F(AdMobTests, TheBannerViewIsMadeOnceAndOnlyMovedAfterwards) {
    Start(AdMob);
    service->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
    service->ShowBannerAd(BannerAdsPosition::TopLeft, 468, 60);
    ASSERT_EQ(mobileAds->BannerViews().size(), 1u);
    const auto& view = mobileAds->BannerViews()[0];
    EXPECT_EQ(view->Size(), (platform::AdSize{320, 50}));
    EXPECT_EQ(view->Anchor(), platform::AdPosition::TopLeft);
    EXPECT_EQ(view->Requests().size(), 1u);
    runtime.StepFrames(2);
    EXPECT_EQ(signals.Of<BannerAdLoadedSignal>().size(), 1u);
}

// Of the four anchors tried only Bottom gives "bottom"; BottomRight gives "top" like the upper
// ones.
TEST_F(AdMobTests, TheCollapsibleBannerAsksToCollapseTowardItsAnchorWithTheRequestIdItWasMadeWith) {
    struct Case {
        BannerAdsPosition position;
        const char* collapsible;
    };
    for (const Case& c : {Case{BannerAdsPosition::Bottom, "bottom"}, Case{BannerAdsPosition::Top, "top"},
                          Case{BannerAdsPosition::TopLeft, "top"}, Case{BannerAdsPosition::BottomRight, "top"}}) {
        mobileAds = std::make_shared<platform::LocalMobileAds>(runtime.GetRuntime());
        Start(AdMob);
        service->ShowCollapsibleBannerAd(true, c.position);
        const std::string first = service->CollapsibleBannerGuid();
        // Makes a new request id although the view exists. The view's only request went out with
        // the first id, so this one waits for the next view.
        service->ShowCollapsibleBannerAd(true, c.position);
        const std::string second = service->CollapsibleBannerGuid();
        EXPECT_NE(first, second);
        // The length of a GUID written with its four hyphens.
        EXPECT_EQ(first.size(), 36u);

        ASSERT_EQ(mobileAds->BannerViews().size(), 1u);
        const auto& view = mobileAds->BannerViews()[0];
        EXPECT_EQ(view->AdUnitId(), "test-admob-collapsible");
        // The expected height is asked from the SDK, because an adaptive banner has no fixed one.
        EXPECT_EQ(view->Size().Height, mobileAds->GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(-1).Height);
        ASSERT_EQ(view->Requests().size(), 1u);
        const auto& extras = view->Requests()[0].Extras;
        ASSERT_EQ(extras.size(), 2u);
        EXPECT_EQ(extras[0], (std::pair<std::string, std::string>{"collapsible_request_id", first}));
        EXPECT_EQ(extras[1], (std::pair<std::string, std::string>{"collapsible", c.collapsible}));

        // The next view made carries the newest request id.
        service->DestroyCollapsibleBannerAd();
        EXPECT_TRUE(view->IsDestroyed());
        // With false no new id is made, so the new view's request carries the one from the second
        // call.
        service->ShowCollapsibleBannerAd(false, c.position);
        ASSERT_EQ(mobileAds->BannerViews().size(), 2u);
        EXPECT_EQ(mobileAds->BannerViews()[1]->Requests()[0].Extra("collapsible_request_id"), second);
        project->Dispose();
    }
}

TEST_F(AdMobTests, WithoutACollapsibleIdNoViewIsMade) {
    // Two blanks are trimmed to nothing and count as no id. The service then logs and returns
    // before it makes a view.
    AdMobSettingsOf().mCollapsibleBannerAdId = AdId("", "  ");
    Start(AdMob);
    service->ShowCollapsibleBannerAd(true, BannerAdsPosition::Bottom);
    EXPECT_TRUE(mobileAds->BannerViews().empty());
    EXPECT_TRUE(runtime.Log().Contains("orvLog: ShowCollapsibleBannerAd - CollapsibleBannerAdId is null or empty."));
}

// The app-open ad and the MRECs of the wrapper.

class AdMobWrapperTests : public AdMobTests {
protected:
    // Starts all three services. The wrapper loads its first app-open ad by itself once frames
    // run, so answers for it must be queued before this call.
    void StartWrapper() {
        Start();
        wrapper = Get<AdMobWrapper>();
    }
    // Steps quarter-second frames until the SDK has been asked for `count` app-open ads in all;
    // the game time at that request.
    double TimeOfAppOpenRequest(std::size_t count) {
        // count is the total since the SDK was made, not the number of new requests. Up to 2000
        // frames of 0.25 s are 500 s, far more than the longest wait of 64 s. A request is noticed
        // up to a frame late, hence the tolerance of 0.5 s in the checks.
        EXPECT_TRUE(runtime.RunUntil([&] { return mobileAds->LoadRequests(AdFamily::AppOpen) >= count; }, 2000, 0.25f));
        return static_cast<double>(engine::Time::ScaledTime());
    }

    std::shared_ptr<AdMobWrapper> wrapper;
};

// Expiry goes by the UTC clock, so the test sets the clock instead of running four hours of
// frames. At 3 h 59 min a load is refused because the ad is still good; at exactly 4 h it is not,
// and a load asks the SDK again.
TEST_F(AdMobWrapperTests, TheAppOpenAdExpiresFourHoursAfterItLoaded) {
    StartWrapper();
    ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsAOAReady(); }));
    EXPECT_TRUE(mobileAds->RaisesAdEventsOnMainThread());
    // The wrapper's, not the mediation network's (which names its ad unit).
    EXPECT_EQ(signals.Of<AppOpenLoadedSignal>()[0].text, "AppOpenLoadedSignal()");
    // Taken once the ad is seen ready, so the load was no later than this and four hours more
    // reach the limit for sure.
    const auto loadedAt = runtime.Clock().UtcNow();

    runtime.SetUtcNow(loadedAt + std::chrono::hours(3) + std::chrono::minutes(59));
    EXPECT_TRUE(wrapper->IsAOAReady());
    wrapper->LoadAppOpenAd();
    EXPECT_TRUE(runtime.Log().Contains("AOA ads was already loaded"));
    EXPECT_EQ(mobileAds->LoadRequests(AdFamily::AppOpen), 1u);

    runtime.SetUtcNow(loadedAt + std::chrono::hours(4));
    EXPECT_FALSE(wrapper->IsAOAReady());
    wrapper->LoadAppOpenAd();
    EXPECT_EQ(mobileAds->LoadRequests(AdFamily::AppOpen), 2u);
    EXPECT_TRUE(runtime.RunUntil([&] { return wrapper->IsAOAReady(); }));
}

TEST_F(AdMobWrapperTests, FailedAppOpenLoadsWaitLongerUntilOneSucceedsAndStopOnceAdsAreRemoved) {
    auto& loads = mobileAds->Scripts().Loads(AdFamily::AppOpen);
    // These answer requests 1 to 6. The queue is then empty, and request 7 gets the default
    // answer, a success.
    for (int i = 0; i < 6; ++i) loads.Push(ScriptedAnswer::Fail("No fill"));
    StartWrapper();
    std::vector<double> waits;
    double previous = TimeOfAppOpenRequest(1);
    for (std::size_t request = 2; request <= 6; ++request) {
        const double now = TimeOfAppOpenRequest(request);
        waits.push_back(now - previous);
        previous = now;
    }
    // Each wait starts when the failure arrives, a frame after the request.
    const std::vector<double> expected = {8, 16, 32, 64, 64};
    ASSERT_EQ(waits.size(), expected.size());
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_GE(waits[i], expected[i]) << i;
        EXPECT_LE(waits[i], expected[i] + 0.5) << i;
    }
    // The sixth request has only just gone out, so its failure has not arrived yet.
    EXPECT_EQ(signals.Of<AppOpenLoadFailedSignal>().size(), 5u);

    // The seventh request succeeds: the wait is back at 8 s for the next failure.
    ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsAOAReady(); }, 2000, 0.25f));
    EXPECT_EQ(wrapper->CurrentAOASleepLoadingTime(), 8);
    // Meant for requests 8 and 9.
    loads.Push(ScriptedAnswer::Fail("No fill"));
    loads.Push(ScriptedAnswer::Fail("No fill"));
    // Showing uses up the ad and makes the wrapper ask for the next one, request 8. It fails, and
    // request 9 follows after the shortest wait of 8 s.
    wrapper->ShowAOAAds("ResumeApp");
    const double shown = TimeOfAppOpenRequest(8);
    const double retried = TimeOfAppOpenRequest(9);
    EXPECT_GE(retried - shown, 8.0);
    EXPECT_LE(retried - shown, 8.5);

    // Ads removed on the mediation network: the pending retry asks for nothing.
    Get<AppLovinAdsWrapper>()->RemoveAds();
    // Request 9 fails as well and the doubled wait is 16 s, so a tenth request would come well
    // within these 40 s.
    runtime.RunFor(40.0f, 0.25f);
    EXPECT_EQ(mobileAds->LoadRequests(AdFamily::AppOpen), 9u);
}

TEST_F(AdMobWrapperTests, ShowingWithNoAppOpenAdLoadedOnlyLogs) {
    // Holds the answer back for 600 s, so the load is still pending when the ad is to be shown.
    // The call must not start a second load beside it.
    mobileAds->Scripts().Loads(AdFamily::AppOpen).Push(ScriptedAnswer::Succeed().After(600.0f));
    StartWrapper();
    runtime.StepFrames(2);
    wrapper->ShowAOAAds("FirstOpen");
    runtime.StepFrames(2);
    EXPECT_TRUE(runtime.Log().Contains("orvLog: ShowAOAAds - no app open ad is loaded"));
    EXPECT_FALSE(wrapper->IsShowingAOAAd());
    EXPECT_EQ(mobileAds->LoadRequests(AdFamily::AppOpen), 1u);
    EXPECT_TRUE(signals.Of<AppOpenFullScreenContentOpenedSignal>().empty());
}

// The wait ends with the closed signal. Loading the next ad during the show must not cause a
// second opened or closed signal.
TEST_F(AdMobWrapperTests, AShownAppOpenAdOpensAndClosesWhileTheNextOneLoads) {
    StartWrapper();
    ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsAOAReady(); }, 200));
    wrapper->ShowAOAAds("FirstOpen");
    ASSERT_TRUE(runtime.RunUntil([&] { return !signals.Of<AppOpenFullScreenContentClosedSignal>().empty(); }, 1200));
    EXPECT_EQ(signals.Of<AppOpenFullScreenContentOpenedSignal>().size(), 1u);
    EXPECT_EQ(signals.Of<AppOpenFullScreenContentClosedSignal>().size(), 1u);
    EXPECT_FALSE(wrapper->IsShowingAOAAd());
}

// Three ids are configured, but only PopupLose gets a view. Its single load fires a loaded signal
// for each id, and showing it fires three displayed signals, while hiding all views fires one
// dismissed signal.
TEST_F(AdMobWrapperTests, OneMrecViewsLoadFiresOneSignalPerConfiguredId) {
    auto& ids = AdMobSettingsOf().mRECAdIds;
    // Drops the entries already in the settings, so the counts below depend on these three alone.
    ids.Clear();
    ids.Set(AdPlacement::PlacementWithName("PopupWin"), AdId("", "mrec-a"));
    ids.Set(AdPlacement::PlacementWithName("PopupLose"), AdId("", "mrec-b"));
    ids.Set(AdPlacement::PlacementWithName("ChooseGender"), AdId("", "mrec-c"));
    StartWrapper();

    // Asking makes the view, which exists while it loads.
    EXPECT_TRUE(wrapper->IsMRECReady("PopupLose", {0, 0}, {0, 0}));
    ASSERT_EQ(mobileAds->BannerViews().size(), 1u);
    EXPECT_EQ(mobileAds->BannerViews()[0]->AdUnitId(), "mrec-b");
    EXPECT_EQ(mobileAds->BannerViews()[0]->Size(), platform::AdSize::MediumRectangle());
    ASSERT_TRUE(runtime.RunUntil([&] { return mobileAds->BannerViews()[0]->IsLoaded(); }));
    runtime.StepFrames(1);

    // The wrapper's signals name no placement (the mediation network's name their ad unit).
    std::vector<std::string> unitIds;
    for (const auto& entry : signals.Of<MRecAdLoadedSignal>()) {
        if (entry.text != "MRecAdLoadedSignal()") continue;
        unitIds.push_back(entry.adInfo->AdUnitId);
        EXPECT_EQ(entry.adInfo->AdFormat, "MREC");
    }
    EXPECT_EQ(unitIds, (std::vector<std::string>{"mrec-a", "mrec-b", "mrec-c"}));

    signals.Clear();
    wrapper->ShowMREC("PopupLose", {0, 0}, {0, 0});
    EXPECT_EQ(signals.Of<MRecAdDisplayedSignal>().size(), 3u);
    EXPECT_TRUE(mobileAds->BannerViews()[0]->IsVisible());
    wrapper->HideAllMREC();
    ASSERT_EQ(signals.Of<MRecAdDismissedSignal>().size(), 1u);
    EXPECT_EQ(signals.Of<MRecAdDismissedSignal>()[0].text, "MRecAdDismissedSignal()");
    EXPECT_FALSE(mobileAds->BannerViews()[0]->IsVisible());
}

TEST_F(AdMobWrapperTests, HideAllWithNoViewFiresNothing) {
    StartWrapper();
    wrapper->HideAllMREC();
    // A placement without an id answers false and gets no view, unlike a configured one, where
    // asking makes the view.
    EXPECT_FALSE(wrapper->IsMRECReady("NotConfigured", {}, {}));
    EXPECT_TRUE(signals.Of<MRecAdDismissedSignal>().empty());
    EXPECT_TRUE(mobileAds->BannerViews().empty());
}

// A failed view is replaced by a new one after 1, 2, 4 and then 8 s, so the number of views counts
// the attempts. A hidden placement holds its retry back, and showing a view more than an hour old
// replaces it.
TEST_F(AdMobWrapperTests, AFailedViewRetriesAfterADoublingWaitAndNotWhileHidden) {
    auto& loads = mobileAds->Scripts().Loads(AdFamily::MRec);
    // Views 1 to 4 fail and the fifth loads.
    for (int i = 0; i < 4; ++i) loads.Push(ScriptedAnswer::Fail("No fill"));
    StartWrapper();
    ASSERT_TRUE(wrapper->IsMRECReady("PopupWin", {}, {}));
    // Views made at these times of real time: each after the previous one's failure and its wait.
    std::vector<double> madeAt = {static_cast<double>(engine::Time::RealtimeSinceStartup())};
    for (std::size_t views = 2; views <= 5; ++views) {
        // 200 frames of 0.05 s are 10 s, enough for the longest wait of 8 s. The short frames keep
        // the measured waits within the 0.2 s allowed below.
        ASSERT_TRUE(runtime.RunUntil([&] { return mobileAds->BannerViews().size() >= views; }, 200, 0.05f));
        madeAt.push_back(static_cast<double>(engine::Time::RealtimeSinceStartup()));
    }
    const std::vector<double> waits = {1, 2, 4, 8};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_GE(madeAt[i + 1] - madeAt[i], waits[i]) << i;
        EXPECT_LE(madeAt[i + 1] - madeAt[i], waits[i] + 0.2) << i;
    }
    EXPECT_EQ(signals.Of<MRecAdLoadFailedSignal>().size(), 4u);
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "orvLog: AdmobWrapper Failed to load ad: No fill"));

    // A view that fails while hidden is made again only once it is shown.
    ASSERT_TRUE(runtime.RunUntil([&] { return mobileAds->BannerViews().back()->IsLoaded(); }));
    wrapper->HideMREC("PopupWin");
    runtime.RunFor(61.0f * 60.0f, 1.0f);
    loads.Push(ScriptedAnswer::Fail("No fill"));
    wrapper->ShowMREC("PopupWin", {}, {}); // an hour old: renewed, and the new view fails
    // No frame has run since the show, so the failure of view 6 arrives when the placement is
    // already hidden.
    wrapper->HideMREC("PopupWin");
    ASSERT_EQ(mobileAds->BannerViews().size(), 6u);
    runtime.RunFor(30.0f, 0.25f);
    EXPECT_EQ(mobileAds->BannerViews().size(), 6u);
    // Shown without a view: nothing to show yet, but the retry may go on.
    wrapper->ShowMREC("PopupWin", {}, {});
    // The wait ran out while the placement was hidden, so view 7 comes within a few frames of the
    // show.
    ASSERT_TRUE(runtime.RunUntil([&] { return mobileAds->BannerViews().size() == 7u; }, 10));

    // Failed while hidden, then shown an hour later: renewed once, and the pending retry ends.
    ASSERT_TRUE(runtime.RunUntil([&] { return mobileAds->BannerViews().back()->IsLoaded(); }));
    runtime.RunFor(3601.0f, 1.0f);
    // For view 8: view 7 has loaded and is 3601 s old, so the next show replaces it, and the
    // failure again arrives while hidden.
    loads.Push(ScriptedAnswer::Fail("No fill"));
    wrapper->ShowMREC("PopupWin", {}, {});
    wrapper->HideMREC("PopupWin");
    ASSERT_EQ(mobileAds->BannerViews().size(), 8u);
    runtime.RunFor(3601.0f, 1.0f);
    ASSERT_EQ(mobileAds->BannerViews().size(), 8u);
    wrapper->ShowMREC("PopupWin", {}, {});
    runtime.RunFor(5.0f, 0.25f);
    // 9 and not 10: this show makes a view itself, and the retry left over from view 8 must end
    // without making another.
    EXPECT_EQ(mobileAds->BannerViews().size(), 9u);
    EXPECT_TRUE(mobileAds->BannerViews().back()->IsLoaded());
}

// The wait doubles as long as it is below 3600 s. 2^11 = 2048 s still doubles, to 4096 s, and that
// is past the hour, so it stays.
TEST_F(AdMobWrapperTests, TheRetryWaitOfAViewStopsGrowingPastAnHour) {
    mobileAds->Scripts().Loads(AdFamily::MRec).SetDefault(ScriptedAnswer::Fail("No fill"));
    StartWrapper();
    ASSERT_TRUE(wrapper->IsMRECReady("PopupWin", {}, {}));
    std::vector<double> madeAt;
    // The 12 waits before view 13 add up to 1 + 2 + ... + 2048 = 4095 s, which frames of 1 s cover
    // well within the 20000 allowed.
    for (std::size_t views = 13; views <= 15; ++views) {
        ASSERT_TRUE(runtime.RunUntil([&] { return mobileAds->BannerViews().size() >= views; }, 20000, 1.0f));
        madeAt.push_back(static_cast<double>(engine::Time::RealtimeSinceStartup()));
    }
    // The 13th view came 2^11 s after the 12th; the next waits are 2^12 s, and stay there.
    for (std::size_t i = 1; i < madeAt.size(); ++i) {
        EXPECT_GE(madeAt[i] - madeAt[i - 1], 4096.0) << i;
        EXPECT_LE(madeAt[i] - madeAt[i - 1], 4098.0) << i;
    }
}

// The check comes before the SDK is initialised, so a duplicate leaves the wrapper without any
// app-open request.
TEST_F(AdMobWrapperTests, DuplicatedCustomIdsStopTheStart) {
    AdMobSettingsOf().mCustomInterstitialAdIds.Set(AdPlacement::PlacementWithName("A"), AdId("", "same"));
    // The trailing blank is trimmed before ids are compared, so this is the id of "A" again.
    AdMobSettingsOf().mCustomInterstitialAdIds.Set(AdPlacement::PlacementWithName("B"), AdId("", "same "));
    StartWrapper();
    runtime.StepFrames(3);
    EXPECT_TRUE(runtime.Log().Contains("There is duplicated interstitial admob ads service"));
    EXPECT_FALSE(mobileAds->IsInitialized());
    EXPECT_EQ(mobileAds->LoadRequests(AdFamily::AppOpen), 0u);
}

} // namespace
} // namespace services
