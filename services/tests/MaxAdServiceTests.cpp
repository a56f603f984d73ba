/*
 * Drives the AppLovin MAX wrapper against a local SDK whose start, loads and shows can be
 * scripted. Scripts and ad ids are set before the project is built; Start then waits until the
 * wrapper reports that its ads are initialized. After that a test calls the wrapper, advances the
 * clock and compares three views of the result: the SDK's requests and views, the signals fired
 * and the events tracked. Tests that loop over cases make a new SDK for each case and dispose the
 * project at its end, so that counts do not carry over.
 */
#include "engine/log/Log.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/CoreEvents.h"
#include "services/tests/AdNetworkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

using platform::AdFamily;
using platform::AdShowScript;
using platform::ScriptedAnswer;

class MaxAdServiceTests : public adtest::AdNetworkFixture {
protected:
    // Returns void because ASSERT_TRUE leaves its function with a plain return. The argument is a
    // set of flags choosing the services to build.
    void Start(unsigned services = Max | Tracker) {
        Build(services);
        wrapper = Get<AppLovinAdsWrapper>();
        ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsAdsInitialized(); }));
    }

    std::shared_ptr<AppLovinAdsWrapper> wrapper;
};

TEST_F(MaxAdServiceTests, TheBannerIsMadeAgainOnlyWhenItsAnchorOrSizeChanges) {
    // The second show of a banner, after a first one fixed at the bottom with 320 by 50.
    struct Case {
        BannerAdsPosition position;
        int width;
        int height;
        std::size_t banners; // made in the SDK after the second show
    };
    // The first case repeats the first show exactly, so one banner serves both. The others change
    // the width, the height or the anchor, one at a time, and each needs a second banner.
    for (const Case& c : {Case{BannerAdsPosition::Bottom, 320, 50, 1}, Case{BannerAdsPosition::Bottom, 360, 50, 2},
                          Case{BannerAdsPosition::Bottom, 320, 60, 2}, Case{BannerAdsPosition::Top, 320, 50, 2}}) {
        // Load requests are counted per SDK instance, so a new one keeps the earlier cases out of
        // the totals. It is assigned before Start builds the project.
        max = std::make_shared<platform::LocalMaxSdk>(runtime.GetRuntime());
        Start();
        const std::string id = MaxSettings().DefaultBannerAdId().Id();
        wrapper->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
        runtime.StepFrames(2);
        wrapper->ShowBannerAd(c.position, c.width, c.height);
        runtime.StepFrames(2);
        // Each banner made asks for one load, so the number of requests stands for the number of
        // banners.
        EXPECT_EQ(max->LoadRequests(AdFamily::Banner), c.banners) << c.width << "x" << c.height;
        const auto* view = max->View(id);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->visible);
        EXPECT_EQ(view->position, c.position == BannerAdsPosition::Top ? platform::MaxAdViewPosition::TopCenter
                                                                        : platform::MaxAdViewPosition::BottomCenter);
        // An alpha of zero keeps the area behind the banner transparent.
        EXPECT_EQ(view->background.a, 0.0f);
        project->Dispose();
    }
}

TEST_F(MaxAdServiceTests, AfterRemoveAdsTheBannerIsNotShown) {
    Start();
    wrapper->RemoveAds();
    EXPECT_TRUE(wrapper->IsRemoveAds());
    // The choice is stored in the preferences as -1 under the wrapper's own key, which is also how
    // a later start can find it.
    EXPECT_EQ(preferences->GetInt(AppLovinAdsWrapper::kRemoveAdsKey), -1);
    wrapper->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
    runtime.StepFrames(2);
    // A null view means that the banner was not created at all, rather than created and hidden.
    EXPECT_EQ(max->View(MaxSettings().DefaultBannerAdId().Id()), nullptr);
}

TEST_F(MaxAdServiceTests, ARewardedAdEndsCompletedSkippedOrFailedWithOneCallbackAndItsSignals) {
    // One scripted show with the callbacks and the signals it has to produce, in order.
    struct Case {
        const char* name;
        AdShowScript show;
        int completed;
        int failed;
        std::vector<std::string> signals;
    };
    // The unchanged script displays the ad, grants the reward and closes. The two below each
    // switch off one of these steps.
    AdShowScript rewards;
    AdShowScript closesEarly;
    closesEarly.rewards = false;
    AdShowScript cannotShow;
    cannotShow.displays = false;
    // A skipped ad and one that could not be shown both run the failure callback; their signals
    // tell them apart. When the ad was displayed, the outcome signal comes before the closed
    // signal.
    const std::vector<Case> cases = {
        {"completed", rewards, 1, 0,
         {"RewardedAdDisplayedSignal()", "RewardedAdCompletedSignal()", "RewardedAdClosedSignal()"}},
        {"skipped", closesEarly, 0, 1,
         {"RewardedAdDisplayedSignal()", "RewardedSkippedSignal()", "RewardedAdClosedSignal()"}},
        {"failed", cannotShow, 0, 1, {"RewardedAdShowFailedSignal(test-max-rewarded)"}},
    };
    for (const Case& c : cases) {
        max = std::make_shared<platform::LocalMaxSdk>(runtime.GetRuntime());
        // Pushed before the project starts, so the script is waiting when the rewarded ad is
        // shown.
        max->Scripts().PushShow(AdFamily::Rewarded, c.show);
        Start();
        ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsRewardedAdReady(""); })) << c.name;
        // Taken once an ad is ready, so the loads made during startup are part of the baseline.
        const auto loadsBefore = max->LoadRequests(AdFamily::Rewarded);
        signals.Clear();
        int completed = 0;
        int failed = 0;
        wrapper->ShowRewardedAd("", [&] { ++completed; }, [&] { ++failed; });
        // Small steps let display, outcome and close happen in separate frames, and 6 seconds are
        // enough for the whole show.
        runtime.RunFor(6.0f, 0.1f);

        std::vector<std::string> shown;
        for (const auto& text : signals.Texts()) {
            // Searching backwards from position 0 matches at the very start or not at all, which
            // makes this a prefix test. Loaded signals are dropped because the ad loaded after a
            // close would add one to the list.
            if (text.rfind("Rewarded", 0) == 0 && text.rfind("RewardedAdLoaded", 0) != 0) shown.push_back(text);
        }
        EXPECT_EQ(shown, c.signals) << c.name;
        EXPECT_EQ(completed, c.completed) << c.name;
        EXPECT_EQ(failed, c.failed) << c.name;
        // A closed ad loads the next one at once; a failed show leaves that to the preloader.
        EXPECT_EQ(max->LoadRequests(AdFamily::Rewarded), loadsBefore + (c.show.displays ? 1 : 0)) << c.name;
        // A displayed ad earns revenue whether or not the reward was granted, so the skipped case
        // is checked here too.
        if (c.show.displays) {
            const auto closed = signals.Of<RewardedAdClosedSignal>();
            ASSERT_EQ(closed.size(), 1u);
            ASSERT_NE(closed[0].adInfo, nullptr);
            EXPECT_EQ(closed[0].adInfo->AdPlatform, "applovin_max_sdk");
            EXPECT_EQ(closed[0].adInfo->AdFormat, "REWARDED");
            EXPECT_EQ(closed[0].adInfo->AdSource, "LocalNetwork");
            const auto revenue = Tracked<AdsRevenueEvent>();
            ASSERT_EQ(revenue.size(), 1u) << c.name;
            EXPECT_EQ(revenue[0]->AdsRevenueSourceId, "applovin_max_sdk");
            EXPECT_EQ(revenue[0]->AdFormat, "REWARDED");
            EXPECT_EQ(revenue[0]->AdUnit, "test-max-rewarded");
            EXPECT_DOUBLE_EQ(revenue[0]->Revenue, c.show.revenue);
        }
        project->Dispose();
        // Clears the tracked events, so the single revenue event expected in the next case is its
        // own.
        events.clear();
    }
}

TEST_F(MaxAdServiceTests, LoadsAskedForBeforeTheSdkHasStartedAreMadeOnceItHas) {
    MaxSettings().mCustomInterstitialAdIds.Set(AdPlacement::PlacementWithName("PopupWin"),
                                               AdId("", "test-max-inter-popupwin"));
    // Delays the SDK's start by a second, which leaves time to ask for a load before it.
    max->InitAnswers().Push(ScriptedAnswer::Succeed().After(1.0f));
    // Calls Build directly because Start would wait until the SDK is initialized, and the early
    // request could not be made.
    Build(Max);
    wrapper = Get<AppLovinAdsWrapper>();
    wrapper->LoadInterstitialAd("PopupWin");
    EXPECT_FALSE(wrapper->IsAdsInitialized());
    // The early request is held back, so the SDK has not seen it yet.
    EXPECT_EQ(max->LoadRequests(AdFamily::Interstitial), 0u);

    ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsInterstitialAdReady("PopupWin"); }, 200));
    EXPECT_TRUE(wrapper->IsAdsInitialized());
    // Holding a request back must not be reported as a failed load.
    EXPECT_TRUE(signals.Of<InterstitialAdLoadFailedSignal>().empty());
}

TEST_F(MaxAdServiceTests, AnInterstitialThatCannotShowIsReported) {
    AdShowScript cannotShow;
    cannotShow.displays = false;
    max->Scripts().PushShow(AdFamily::Interstitial, cannotShow);
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsInterstitialAdReady(""); }));
    wrapper->ShowInterstitialAd("");
    runtime.StepFrames(3);
    EXPECT_EQ(signals.Of<InterstitialAdDisplayedFailedSignal>().size(), 1u);
    // The ad never opened, so no closed signal may follow the failure.
    EXPECT_TRUE(signals.Of<InterstitialAdClosedSignal>().empty());
}

TEST_F(MaxAdServiceTests, AnUnknownMrecPlacementIsALoggedErrorAndNothingElse) {
    Start();
    EXPECT_FALSE(wrapper->IsMRECReady("Nowhere", {}, {}));
    EXPECT_TRUE(runtime.Log().Contains("orvLog: ApplovinAdsWrapper isMRECReady: False, placement: Nowhere, adsId: "));
    wrapper->ShowMREC("Nowhere", {}, {});
    wrapper->HideMREC("Nowhere");
    wrapper->DestroyMREC("Nowhere");
    // The readiness query, show, hide and destroy make four calls for the unknown placement, yet
    // the error appears three times. The query answers false with the line checked above.
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Error, "no MREC id for placement Nowhere"), 3u);
    EXPECT_TRUE(signals.Of<MRecAdDisplayedSignal>().empty());
    EXPECT_TRUE(signals.Of<MRecAdDismissedSignal>().empty());
    // The configured ones still work.
    EXPECT_TRUE(wrapper->IsMRECReady("PopupWin", {}, {}));
}

TEST_F(MaxAdServiceTests, TwoMrecPlacementsSharingAnIdMakeOneMrec) {
    // Adds a placement whose ad unit id is already in the table, so there is one more placement
    // than there are distinct ids.
    MaxSettings().mRECAdIds.Set(AdPlacement::PlacementWithName("PopupWinAgain"), AdId("", "test-max-mrec-popupwin"));
    Start();
    // Loads are made per distinct id, which is the number of placements less the one that shares.
    EXPECT_EQ(max->LoadRequests(AdFamily::MRec), MaxSettings().MRECAdIds().Count() - 1);
    wrapper->ShowMREC("PopupWinAgain", {100, 200}, {});
    const auto displayed = signals.Of<MRecAdDisplayedSignal>();
    ASSERT_EQ(displayed.size(), 1u);
    // The signal carries the ad unit id, not the placement name the caller used.
    EXPECT_EQ(displayed[0].text, "MRecAdDisplayedSignal(test-max-mrec-popupwin)");
    EXPECT_TRUE(max->View("test-max-mrec-popupwin")->visible);
    wrapper->HideAllMREC();
    // The dismissed signals also follow the distinct ids, so the shared MREC is reported once and
    // not once per placement.
    EXPECT_EQ(signals.Of<MRecAdDismissedSignal>().size(), MaxSettings().MRECAdIds().Count() - 1);
    EXPECT_FALSE(max->View("test-max-mrec-popupwin")->visible);
}

TEST_F(MaxAdServiceTests, TheAppOpenAdIsNotReadyWhileOnScreenAndLoadsTheNextOne) {
    Start();
    ASSERT_TRUE(runtime.RunUntil([&] { return wrapper->IsAOAReady(); }));
    wrapper->ShowAOAAds("FirstOpen");
    runtime.StepFrames(3);
    EXPECT_TRUE(wrapper->IsShowingAOAAd());
    // The SDK already holds the next ad, so the false on the following line comes from the ad on
    // screen and not from a missing load.
    ASSERT_TRUE(max->IsAppOpenAdReady(MaxSettings().DefaultAOAAdId().Id()));
    EXPECT_FALSE(wrapper->IsAOAReady());
    // Long enough for the ad to close, after which the ad loaded meanwhile counts as ready.
    runtime.RunFor(6.0f, 0.1f);
    EXPECT_FALSE(wrapper->IsShowingAOAAd());
    EXPECT_TRUE(wrapper->IsAOAReady());
    const auto closed = signals.Of<AppOpenFullScreenContentClosedSignal>();
    ASSERT_EQ(closed.size(), 1u);
    // The closed signal names the placement that was passed to ShowAOAAds.
    EXPECT_EQ(closed[0].text, "AppOpenFullScreenContentClosedSignal(FirstOpen)");
}

} // namespace
} // namespace services
