/*
 * Drives the local ad SDK through a runtime whose frames and time the test advances by hand, and
 * compares the events raised with an expected sequence. Record turns the events of one ad family
 * into short strings in a shared log, so a whole load and show becomes a single vector comparison.
 * Answers for initialization, loads and shows are scripted before the call that uses them, and the
 * outcome is checked after the runtime has been stepped.
 */
#include "testkit/TestRuntime.h"
#include "platform/ads/LocalMaxSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using testkit::TestRuntime;

class MaxSdkTests : public ::testing::Test {
protected:
    // Leaves the SDK ready for loads. Initialization is completed by the frame after the request,
    // hence the step before the check.
    void Initialize() {
        sdk.SetSdkKey(kKey);
        sdk.InitializeSdk();
        rt.Step();
        ASSERT_TRUE(sdk.IsInitialized());
    }

    // Records every event of a family as "event:placement".
    void Record(MaxAdEvents& events) {
        // Of the entries logged here only "displayed" carries the placement; the two failure
        // entries carry the error message and the others are bare names.
        events.OnAdLoaded.Add([this](const std::string&, const MaxAdInfo&) { log.push_back("loaded"); });
        events.OnAdLoadFailed.Add([this](const std::string&, const MaxErrorInfo& e) { log.push_back("loadFailed:" + e.Message); });
        events.OnAdDisplayed.Add([this](const std::string&, const MaxAdInfo& i) { log.push_back("displayed:" + i.Placement); });
        events.OnAdDisplayFailed.Add([this](const std::string&, const MaxErrorInfo& e, const MaxAdInfo&) { log.push_back("displayFailed:" + e.Message); });
        // Revenue and network of the latest paid event are kept outside the log, so the expected
        // sequences need not contain them.
        events.OnAdRevenuePaid.Add([this](const std::string&, const MaxAdInfo& i) {
            log.push_back("paid");
            revenue = i.Revenue;
            network = i.NetworkName;
        });
        events.OnAdReceivedReward.Add([this](const std::string&, const MaxReward&, const MaxAdInfo&) { log.push_back("reward"); });
        events.OnAdHidden.Add([this](const std::string&, const MaxAdInfo&) { log.push_back("hidden"); });
    }

    static constexpr const char* kKey = "secret-sdk-key-123";
    // Declared before sdk, which is built from this runtime and, since members are destroyed in
    // reverse order, is gone before it.
    TestRuntime rt;
    LocalMaxSdk sdk{rt.GetRuntime()};
    std::vector<std::string> log;
    double revenue = 0.0;
    std::string network;
};

TEST_F(MaxSdkTests, InitializesAtTheNextFrameAndNeverLogsItsKey) {
    sdk.SetSdkKey(kKey);
    sdk.InitializeSdk();
    EXPECT_FALSE(sdk.IsInitialized());
    rt.Step();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.HasSdkKey());
    EXPECT_FALSE(rt.Log().Contains(kKey));
}

TEST_F(MaxSdkTests, AnInitializationThatNeverAnswersLeavesLoadsFailing) {
    // The answer must be scripted before InitializeSdk asks for it. Thirty frames later the SDK is
    // still uninitialized, and a load must then report a failure instead of staying silent.
    sdk.InitAnswers().SetDefault(ScriptedAnswer::Never());
    sdk.InitializeSdk();
    Record(sdk.Interstitial());
    rt.StepFrames(30);
    sdk.LoadInterstitial("inter");
    rt.Step();
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed:SDK not initialized"}));
}

TEST_F(MaxSdkTests, ARewardedShowPlaysDisplayedPaidRewardAndHiddenOnRealTime) {
    Initialize();
    Record(sdk.Rewarded());
    sdk.SetNetwork("NetworkB", "b-placement");
    sdk.LoadRewardedAd("rewarded");
    rt.Step();
    ASSERT_TRUE(sdk.IsRewardedAdReady("rewarded"));
    sdk.Scripts().PushShow(AdFamily::Rewarded, AdShowScript{.closedAfter = 3.0f, .revenue = 0.5});
    // The game's time stands still while the ad is up; the ad runs on.
    rt.SetTimeScale(0.0f);
    sdk.ShowRewardedAd("rewarded", "Level_Complete", "");
    // The show call itself uses up the loaded ad; readiness does not wait for a frame.
    EXPECT_FALSE(sdk.IsRewardedAdReady("rewarded"));
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "displayed:Level_Complete", "paid"}));
    EXPECT_TRUE(sdk.IsShowingFullScreenAd());
    // The frame already stepped plus 2.9 s stay short of the scripted 3.0 s, so the log keeps its
    // three entries. The further 0.2 s cross that point and bring the reward, then the hidden
    // event.
    rt.RunFor(2.9f);
    EXPECT_EQ(log.size(), 3u);
    rt.RunFor(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "displayed:Level_Complete", "paid", "reward", "hidden"}));
    EXPECT_FALSE(sdk.IsShowingFullScreenAd());
    EXPECT_DOUBLE_EQ(revenue, 0.5);
    EXPECT_EQ(network, "NetworkB");
}

TEST_F(MaxSdkTests, ShowScriptsAndRefusedShowsTable) {
    // One scripted show and the log it must produce. With load false no ad is requested, so the
    // show is refused before its script matters.
    struct Case {
        const char* name;
        AdShowScript script;
        bool load;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"skipped", AdShowScript{.rewards = false, .closedAfter = 1.0f}, true, {"loaded", "displayed:p", "paid", "hidden"}},
        {"fails to display", AdShowScript{.displays = false, .displayError = "broken"}, true, {"loaded", "displayFailed:broken"}},
        {"not loaded", AdShowScript{}, false, {"displayFailed:Ad not ready"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own runtime and SDK, so a script left unused or an ad left loaded
        // cannot reach the next case.
        TestRuntime runtime;
        LocalMaxSdk max(runtime.GetRuntime());
        max.InitializeSdk();
        runtime.Step();
        // Record writes to the fixture's log, which outlives the SDK of each case and so has to be
        // emptied by hand.
        log.clear();
        Record(max.Rewarded());
        if (c.load) {
            max.LoadRewardedAd("r");
            runtime.Step();
        }
        max.Scripts().PushShow(AdFamily::Rewarded, c.script);
        max.ShowRewardedAd("r", "p", "");
        // Two seconds are enough for the skipped case, whose ad closes after one.
        runtime.RunFor(2.0f);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(max.IsShowingFullScreenAd());
    }
}

TEST_F(MaxSdkTests, ASecondFullScreenAdIsRefusedWhileOneIsUp) {
    Initialize();
    Record(sdk.Interstitial());
    sdk.LoadInterstitial("a");
    sdk.LoadInterstitial("b");
    rt.Step();
    sdk.ShowInterstitial("a", "one", "");
    // "b" is loaded, so the refusal is due to "a" being up. The refused ad is not used up and
    // stays ready for a later show.
    sdk.ShowInterstitial("b", "two", "");
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "loaded", "displayed:one", "paid", "displayFailed:Another ad is showing"}));
    EXPECT_TRUE(sdk.IsInterstitialReady("b"));
}

TEST_F(MaxSdkTests, ScriptedLoadAnswersFailLateAndRepeat) {
    Initialize();
    Record(sdk.Interstitial());
    // Scripted answers are taken in the order they were pushed: the first load fails, the second
    // succeeds after 1.5 s.
    sdk.Scripts().Loads(AdFamily::Interstitial).Push(ScriptedAnswer::Fail("No fill"));
    sdk.Scripts().Loads(AdFamily::Interstitial).Push(ScriptedAnswer::Succeed().After(1.5f));
    long long latency = -1;
    sdk.Interstitial().OnAdLoaded.Add([&](const std::string&, const MaxAdInfo& info) { latency = info.LatencyMillis; });
    sdk.LoadInterstitial("inter");
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed:No fill"}));
    sdk.LoadInterstitial("inter");
    sdk.LoadInterstitial("inter"); // already loading: one request
    // 1.4 s end before the scripted 1.5 s and 0.2 s more pass it, so readiness has to change
    // between the two checks.
    rt.RunFor(1.4f);
    EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
    rt.RunFor(0.2f);
    EXPECT_TRUE(sdk.IsInterstitialReady("inter"));
    // The scripted delay of 1.5 s is reported as 1500 milliseconds.
    EXPECT_EQ(latency, 1500);
    // Three load calls make two requests: the one that failed and the delayed one. The call made
    // while the delayed one was pending adds none.
    EXPECT_EQ(sdk.LoadRequests(AdFamily::Interstitial), 2u);
}

TEST_F(MaxSdkTests, BannersKeepWhatTheyWereToldAndPayOnceTheyAreSeen) {
    Initialize();
    Record(sdk.Banner());
    sdk.CreateBanner("banner", MaxAdViewPosition::BottomCenter);
    sdk.SetBannerExtraParameter("banner", "adaptive_banner", "false");
    sdk.SetBannerWidth("banner", 320.0f);
    sdk.SetBannerBackgroundColor("banner", MaxColor{1, 1, 1, 0});
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded"}));
    // Loading alone paid nothing above, so the payment must come from showing. Show, hide and show
    // again before one frame still count as a single impression.
    sdk.ShowBanner("banner");
    sdk.HideBanner("banner");
    sdk.ShowBanner("banner");
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "paid"}));
    const auto* view = sdk.View("banner");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->extraParameters.at("adaptive_banner"), "false");
    EXPECT_FLOAT_EQ(view->width, 320.0f);
    EXPECT_FLOAT_EQ(view->background.a, 0.0f);
    EXPECT_TRUE(view->visible);
    sdk.DestroyBanner("banner");
    EXPECT_EQ(sdk.View("banner"), nullptr);
}

TEST_F(MaxSdkTests, AnMrecDestroyedWhileItLoadsReportsNothing) {
    Initialize();
    Record(sdk.MRec());
    sdk.CreateMRec("mrec", MaxAdViewPosition::BottomCenter);
    sdk.UpdateMRecPosition("mrec", 10.0f, 20.0f);
    EXPECT_FLOAT_EQ(sdk.View("mrec")->y, 20.0f);
    // Destroyed before any frame has run, so a load still under way has its target taken from it.
    // Three frames then give a late event the chance to appear.
    sdk.DestroyMRec("mrec");
    rt.StepFrames(3);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace platform
