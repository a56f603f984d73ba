/*
 * Checks when the facade lets an interstitial or rewarded ad through, what its callbacks report,
 * and how its clocks behave afterwards. Pacing tests fire the closed signal to zero the playing
 * time, step exact frames, then ask the facade. Flow tests script the ad's outcome, wait until one
 * is loaded, show it and step past its five seconds on screen. Several tests loop over cases on
 * one project, so counters are compared as differences and recorded signals or logs are cleared
 * between rounds. The break-ads tests put a scripted lead-in between the request and the ad.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdScripts.h"
#include "services/ads/IAdServices.h"
#include "template/ads/IBreakAdsLeadIn.h"
#include "template/data/QentroAdsData.h"
#include "template/toast/ToastController.h"
#include "template/tests/AdFacadeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game_template {
namespace {

using platform::AdFamily;
using platform::AdShowScript;

// Playing times should be multiples of a quarter second: Play turns 14.5 into 58 frames, and its
// cast to int drops any remainder.
class AdFacadeInterstitialTests : public testing::AdFacadeFixture {
protected:
    // The playing-time clock back to 0, as an interstitial's close sets it.
    void RestartClock() { bus->Fire(services::InterstitialAdClosedSignal("", nullptr)); }
    // Frames of a quarter second (exact in float, under the engine's longest frame) adding up to
    // the seconds played.
    void Play(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 4.0f), 0.25f); }
};

TEST_F(AdFacadeInterstitialTests, ThePacingTestAppliesLevelIntervalCappingFirstDelayAndPlacements) {
    Start();
    // One pacing situation: remote edits the config, level and openTime set the player's progress,
    // and played is the time since the last interstitial closed.
    struct Case {
        const char* name;
        std::function<void(services::AdServicesConfig&)> remote;
        int level;
        int openTime;
        float played;
        std::string place;
        bool force;
        std::optional<int> capping; // AndroidCapping of "PopupWin"
        bool passes;
    };
    // These helpers return config editors that capture their values by copy, so an editor stays
    // valid after the helper has returned.
    auto interval = [](int seconds) { return [seconds](services::AdServicesConfig& c) { c.InterstitialAdInterval = seconds; }; };
    auto firstDelays = [](int first, int newSession) {
        return [first, newSession](services::AdServicesConfig& c) {
            c.DelayFirstInterstitialAdInterval = first;
            c.DelayFirstInterNewSession = newSession;
        };
    };
    auto startLevel = [](int level) { return [level](services::AdServicesConfig& c) { c.InterstitialAdStartLevel = level; }; };
    auto placements = [](std::vector<std::string> list) {
        return [list](services::AdServicesConfig& c) { c.InterstitialAdActivePlacements = list; };
    };
    // Forcing lifts the interval but not the start level, the placement list or the off switch. A
    // per-placement capping replaces the interval: with 10 s played, capping 20 refuses although
    // the interval is 5, while -1 leaves the interval of 5 in force and passes. An open time of 1
    // selects the first delay (30), a later one the new-session delay (10), so 20 s passes just in
    // the second case.
    const std::vector<Case> cases = {
        {"interval not reached", interval(15), 1, 2, 14.5f, "PopupWin", false, {}, false},
        {"interval reached exactly", interval(15), 1, 2, 15.0f, "PopupWin", false, {}, true},
        {"forced before the interval", interval(15), 1, 2, 1.0f, "PopupWin", true, {}, true},
        {"below the start level", startLevel(3), 2, 2, 0.0f, "PopupWin", false, {}, false},
        {"below the start level, forced", startLevel(3), 2, 2, 0.0f, "PopupWin", true, {}, false},
        {"at the start level", startLevel(3), 3, 2, 0.0f, "PopupWin", false, {}, true},
        {"capping 0 lifts the interval", interval(60), 1, 2, 1.0f, "PopupWin", false, 0, true},
        {"capping of another placement", interval(60), 1, 2, 1.0f, "Other", false, 0, false},
        {"capping overrides upwards", interval(5), 1, 2, 10.0f, "PopupWin", false, 20, false},
        {"negative capping keeps the interval", interval(5), 1, 2, 10.0f, "PopupWin", false, -1, true},
        {"first session: the first delay", firstDelays(30, 10), 1, 1, 20.0f, "PopupWin", false, {}, false},
        {"first session: past the first delay", firstDelays(30, 10), 1, 1, 30.0f, "PopupWin", false, {}, true},
        {"later session: the new-session delay", firstDelays(30, 10), 1, 2, 20.0f, "PopupWin", false, {}, true},
        {"later session: before it", firstDelays(30, 10), 1, 2, 9.5f, "PopupWin", false, {}, false},
        {"listed placement", placements({"PopupWin", "Next"}), 1, 2, 0.0f, "Next", false, {}, true},
        {"unlisted placement", placements({"PopupWin", "Next"}), 1, 2, 0.0f, "Home", false, {}, false},
        {"unlisted placement, forced", placements({"PopupWin", "Next"}), 1, 2, 0.0f, "Home", true, {}, false},
        {"an empty entry lists every placement", placements({"PopupWin", "", "Next"}), 1, 2, 0.0f, "Home", false, {}, true},
        {"interstitials off", [](services::AdServicesConfig& c) { c.EnableInterstitialAd = false; }, 1, 2, 0.0f,
         "PopupWin", true, {}, false},
    };
    for (const Case& c : cases) {
        // Undoes the previous row's config edit, so the rows do not depend on their order.
        SetPermissiveConfig();
        c.remote(*config);
        // The permissive config does not touch this table, so a capping from an earlier row has to
        // be removed here.
        thirdParties->mAdvertisingSettings.CustomInterstitialCappingTime.Clear();
        if (c.capping) {
            services::CustomCappingTime capping;
            capping.AndroidCapping = *c.capping;
            // A capping of 0 lifts the interval, so the row with capping 20 would wrongly pass if
            // this value were read instead of the Android one.
            capping.IosCapping = 0;
            thirdParties->mAdvertisingSettings.CustomInterstitialCappingTime.Set("PopupWin", capping);
        }
        levels->CurrentLevel = c.level;
        session->OpenTime = c.openTime;
        // Has to come before Play, since the clock still holds the time played in the previous
        // row.
        RestartClock();
        Play(c.played);
        // Exact comparison is fine because quarter seconds add up without rounding.
        EXPECT_EQ(facade->TotalNoAdsPlayingTime(), c.played) << c.name;
        EXPECT_EQ(facade->CanShowInterstitialAd(c.place, c.force), c.passes) << c.name;
    }
}

TEST_F(AdFacadeInterstitialTests, OnlyFramesUnderASecondAreCountedAsPlay) {
    Start();
    // The engine clamps a frame to a third of a second unless told otherwise.
    runtime.GetRuntime().SetMaximumDeltaTime(2.0f);
    RestartClock();
    // With the raised maximum this frame really lasts 1.5 s. Under the usual clamp it would shrink
    // to a third of a second and be counted.
    runtime.Step(1.5f);
    EXPECT_EQ(facade->TotalNoAdsPlayingTime(), 0.0f);
    // Two frames of 0.875 s, each under a second and exact in float, give 1.75.
    runtime.StepFrames(2, 0.875f);
    EXPECT_EQ(facade->TotalNoAdsPlayingTime(), 1.75f);
}

TEST_F(AdFacadeInterstitialTests, AfterTheFirstDisplayedInterstitialTheFirstDelayNoLongerApplies) {
    Start();
    config->DelayFirstInterstitialAdInterval = 30;
    // An open time of 1 marks the first session, the one to which the 30 s first delay applies.
    session->OpenTime = 1;
    RestartClock();
    Play(5.0f);
    EXPECT_FALSE(facade->CanShowInterstitialAd("PopupWin", false));
    // The signal alone lifts the delay. No time passes in between: the 5 s played are still short
    // of 30, yet the request now passes.
    bus->Fire(services::InterstitialAdDisplayedSignal("PopupWin", nullptr));
    EXPECT_TRUE(facade->CanShowInterstitialAd("PopupWin", false));
}

TEST_F(AdFacadeInterstitialTests, RemovedAdsRefuseEveryInterstitialEvenForced) {
    Start();
    // Removing ads on the first network is enough for the facade to report them as removed.
    facade->InterstitialAdServices().front()->RemoveAds();
    ASSERT_TRUE(facade->IsRemovedAds());
    bool called = false;
    // Starts as true, so the later check for false proves that the callback wrote it.
    bool outcome = true;
    // A refused request still answers its caller before it returns, and it stops ahead of the
    // eligible signal.
    EXPECT_FALSE(facade->ShowInterstitialAd("PopupWin", [&](bool shown) { called = true; outcome = shown; }, true));
    EXPECT_TRUE(called);
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(signals.Of<services::InterstitialAdEligibleSignal>().empty());
}

TEST_F(AdFacadeInterstitialTests, AnInterstitialHandedToANetworkCallsBackOnceWithItsOutcome) {
    struct Case {
        const char* name;
        bool displays;
        bool outcome;
    };
    for (const Case& c : {Case{"displayed and closed", true, true}, Case{"failed to display", false, false}}) {
        // The project is built in the first round and reused in the second, so state carries over
        // between the cases.
        if (!project) Start();
        AdShowScript show;
        show.displays = c.displays;
        // Both networks get the script, since the test does not choose which of them will show the
        // ad.
        max->Scripts().PushShow(AdFamily::Interstitial, show);
        mobileAds->Scripts().PushShow(AdFamily::Interstitial, show);
        WaitForInterstitial("PopupWin");
        config->InterstitialAdInterval = 30;
        // 40 s is past the interval of 30, so the request passes without being forced.
        Play(40.0f);
        const int watchedBefore = Get<QentroAdsData>()->WatchedInterstitialAds;
        std::vector<bool> outcomes;
        ASSERT_TRUE(facade->ShowInterstitialAd("PopupWin", [&](bool shown) { outcomes.push_back(shown); })) << c.name;
        // Handed over: the clock starts again and the flow marker is up.
        EXPECT_EQ(facade->TotalNoAdsPlayingTime(), 0.0f) << c.name;
        EXPECT_TRUE(facade->IsResumedFromAnotherServices()) << c.name;
        EXPECT_EQ(signals.Of<services::InterstitialAdEligibleSignal>(), std::vector<std::string>{"PopupWin"}) << c.name;
        EXPECT_EQ(signals.Of<services::InterstitialAdCalledSignal>(), std::vector<std::string>{"PopupWin"}) << c.name;
        // The watched count rises at the hand-off, so it also rises for the ad that then fails to
        // display.
        EXPECT_EQ(Get<QentroAdsData>()->WatchedInterstitialAds, watchedBefore + 1) << c.name;
        // An ad closes after 5 s, so its outcome is in by now. Comparing the whole list also
        // catches a second callback.
        runtime.RunFor(6.0f, 0.25f);
        EXPECT_EQ(outcomes, std::vector<bool>{c.outcome}) << c.name;
        // A failed display leaves the clock counting from the hand-off: a full interval again.
        EXPECT_FALSE(facade->CanShowInterstitialAd("PopupWin", false)) << c.name;
        signals.Clear();
    }
}

TEST_F(AdFacadeInterstitialTests, WithNoInterstitialLoadedTheCallerHearsFalseAtOnce) {
    Start();
    NoMoreFill(AdFamily::Interstitial);
    std::vector<bool> outcomes;
    EXPECT_FALSE(facade->ShowInterstitialAd("PopupWin", [&](bool shown) { outcomes.push_back(shown); }));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    // The request passed the pacing rules, so the eligible signal is fired even though no ad was
    // there to show.
    EXPECT_EQ(signals.Of<services::InterstitialAdEligibleSignal>().size(), 1u);
    EXPECT_TRUE(runtime.Log().Contains("orvLog: ShowInterstitialAd - InterstitialAd was not loaded"));
}

// Opens at once, fails or throws, as the test says.
class ScriptedLeadIn : public IBreakAdsLeadIn {
public:
    enum class Outcome { Opens, DoesNotOpen, Throws };
    Outcome outcome = Outcome::Opens;
    int opened = 0;
    engine::Task<bool> OpenBreakAds() override {
        ++opened;
        // The co_return makes this function a coroutine, so the exception goes to the task's
        // promise and does not leave the call directly.
        if (outcome == Outcome::Throws) throw std::runtime_error("the popup has no view");
        co_return outcome == Outcome::Opens;
    }
};

class AdFacadeBreakAdsTests : public AdFacadeInterstitialTests {
protected:
    void StartWithLeadIn() {
        Start([this](engine::di::ContainerBuilder& builder) { builder.RegisterInstance(leadIn).As<IBreakAdsLeadIn>(); });
        // Set after Start, because the permissive config at its end turns break ads off.
        thirdParties->mAdvertisingSettings.enableBreakAds = true;
        WaitForInterstitial("PopupWin");
    }
    // Kept by the test as well as registered in the container, so the outcome can be changed and
    // the openings counted after Start.
    std::shared_ptr<ScriptedLeadIn> leadIn = std::make_shared<ScriptedLeadIn>();
};

TEST_F(AdFacadeBreakAdsTests, TwoRequestsBackToBackBothPassAndTheReplacedCallbackHearsFalse) {
    StartWithLeadIn();
    config->InterstitialAdInterval = 10;
    // 20 s is past the interval of 10, so neither request needs to be forced.
    Play(20.0f);
    std::vector<bool> first;
    std::vector<bool> second;
    EXPECT_TRUE(facade->ShowInterstitialAd("PopupWin", [&](bool shown) { first.push_back(shown); }));
    // The clock restarts only when the lead-in hands the ad over.
    EXPECT_TRUE(facade->ShowInterstitialAd("PopupWin", [&](bool shown) { second.push_back(shown); }));
    EXPECT_EQ(leadIn->opened, 2);
    runtime.RunFor(8.0f, 0.25f);
    // The replaced request is answered with false and not dropped, so no caller waits forever. The
    // second one is checked just for being answered once.
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AdFacadeBreakAdsTests, ALeadInThatCannotOpenStillShowsTheReadyAd) {
    for (auto outcome : {ScriptedLeadIn::Outcome::DoesNotOpen, ScriptedLeadIn::Outcome::Throws}) {
        if (!project) StartWithLeadIn();
        // The container holds this same object, so the change takes effect without building a new
        // project.
        leadIn->outcome = outcome;
        Play(1.0f);
        WaitForInterstitial("PopupWin");
        std::vector<bool> outcomes;
        EXPECT_TRUE(facade->ShowInterstitialAd("PopupWin", [&](bool shown) { outcomes.push_back(shown); }, true));
        // Leaves time for the lead-in to fail and for the ad to run its five seconds.
        runtime.RunFor(7.0f, 0.25f);
        EXPECT_EQ(outcomes, std::vector<bool>{true});
        EXPECT_TRUE(runtime.Log().Contains("orvLog: ShowInterstitialAd - no break-ads popup"));
        // Without this, the second round would find the first round's log line and pass on it.
        runtime.Log().Clear();
    }
}

TEST_F(AdFacadeInterstitialTests, ACallerThatThrowsDoesNotStopTheCloseSignalsOtherListeners) {
    Start();
    WaitForInterstitial("PopupWin");
    // The exception is thrown from the ad's callback, while the facade is still handling the end
    // of the ad.
    ASSERT_TRUE(facade->ShowInterstitialAd("PopupWin", [](bool) { throw std::runtime_error("caller broke"); }));
    runtime.RunFor(6.0f, 0.25f);
    // The facade's own later subscriber (the delayed marker clear) still ran.
    EXPECT_EQ(signals.Of<services::InterstitialAdClosedSignal>().size(), 1u);
    runtime.RunFor(1.5f, 0.25f);
    EXPECT_FALSE(facade->IsResumedFromAnotherServices());
    EXPECT_TRUE(runtime.Log().Contains("caller broke"));
}

TEST_F(AdFacadeInterstitialTests, TheMarkerClearOfAnEarlierCloseLeavesANewerFlowsMarker) {
    Start();
    WaitForInterstitial("PopupWin");
    // Both ads are loaded before the first is shown, so the rewarded one can follow the close
    // without waiting for a load.
    WaitForRewarded("RewardRetryLevel");
    ASSERT_TRUE(facade->ShowInterstitialAd("PopupWin", nullptr, true));
    // Closed 5 s after display; a rewarded ad follows half a second after the close.
    ASSERT_TRUE(runtime.RunUntil([&] { return !signals.Of<services::InterstitialAdClosedSignal>().empty(); }, 100, 0.25f));
    // Half a second is inside the one-second delay, so the marker is still the interstitial's own.
    runtime.RunFor(0.5f, 0.25f);
    EXPECT_TRUE(facade->IsResumedFromAnotherServices());
    facade->ShowRewardedAd("RewardRetryLevel", [] {});
    // The interstitial's one-second clear comes while the rewarded ad is up: the marker stays.
    runtime.RunFor(1.0f, 0.25f);
    EXPECT_TRUE(facade->IsResumedFromAnotherServices());
    // It goes a second after the rewarded ad's close.
    ASSERT_TRUE(runtime.RunUntil([&] { return !signals.Of<services::RewardedAdClosedSignal>().empty(); }, 100, 0.25f));
    // 0.5 s after the rewarded ad's close the marker is still up; with the next 0.75 s it is 1.25
    // s, past the delay.
    runtime.RunFor(0.5f, 0.25f);
    EXPECT_TRUE(facade->IsResumedFromAnotherServices());
    runtime.RunFor(0.75f, 0.25f);
    EXPECT_FALSE(facade->IsResumedFromAnotherServices());
}

TEST_F(AdFacadeInterstitialTests, TheMarkerClearWaitsForScaledTime) {
    Start();
    bus->Fire(services::AppOpenFullScreenContentOpenedSignal("FirstOpen", nullptr));
    // The opened and closed signals are enough to raise the marker and start its delayed clear; no
    // ad is needed.
    bus->Fire(services::AppOpenFullScreenContentClosedSignal("FirstOpen", nullptr));
    runtime.SetTimeScale(0.0f);
    // Three seconds of frames at time scale 0 add no scaled time, so the one-second clear does not
    // come due.
    runtime.RunFor(3.0f, 0.25f);
    EXPECT_TRUE(facade->IsResumedFromAnotherServices());
    runtime.SetTimeScale(1.0f);
    // At normal scale 1.25 s is enough, so the wait was paused and not lost.
    runtime.RunFor(1.25f, 0.25f);
    EXPECT_FALSE(facade->IsResumedFromAnotherServices());
}

class AdFacadeRewardedTests : public testing::AdFacadeFixture {};

TEST_F(AdFacadeRewardedTests, ARewardedAdPaysOnCompletionFailsWhenSkippedAndIsFreeWhereListed) {
    // A case expects either one completion or one failure. The free case also expects no eligible
    // signal, since no ad is requested.
    struct Case {
        const char* name;
        bool free;
        bool rewards;
        int completed;
        int failed;
        bool eligibleFired;
    };
    const std::vector<Case> cases = {
        {"free placement", true, true, 1, 0, false},
        {"completed", false, true, 1, 0, true},
        {"skipped", false, false, 0, 1, true},
    };
    for (const Case& c : cases) {
        if (!project) Start();
        AdShowScript show;
        show.rewards = c.rewards;
        // Whichever network has the ad plays it so; a free reward plays none.
        if (!c.free) {
            max->Scripts().PushShow(AdFamily::Rewarded, show);
            mobileAds->Scripts().PushShow(AdFamily::Rewarded, show);
        }
        // Also waits in the free round, so that round shows that a ready ad is left unused when
        // the placement is free.
        WaitForRewarded("RewardRetryLevel");
        config->RewardedAdFreePlacements = c.free ? std::vector<std::string>{"RewardRetryLevel"} : std::vector<std::string>{};
        const int watchedBefore = Get<QentroAdsData>()->WatchedRewardedAds;
        int completed = 0;
        int failed = 0;
        facade->ShowRewardedAd("RewardRetryLevel", [&] { ++completed; }, [&] { ++failed; });
        // A free reward is paid before the call returns.
        if (c.free) {
            EXPECT_EQ(completed, 1) << c.name;
        }
        runtime.RunFor(6.0f, 0.25f);
        EXPECT_EQ(completed, c.completed) << c.name;
        EXPECT_EQ(failed, c.failed) << c.name;
        EXPECT_EQ(!signals.Of<services::RewardedAdEligibleSignal>().empty(), c.eligibleFired) << c.name;
        // A skipped ad counts as watched too; a free reward does not.
        EXPECT_EQ(Get<QentroAdsData>()->WatchedRewardedAds, watchedBefore + (c.free ? 0 : 1)) << c.name;
        signals.Clear();
        // Lets the delayed marker clear of this round finish before the next round starts.
        runtime.RunFor(1.5f, 0.25f);
    }
}

TEST_F(AdFacadeRewardedTests, WithNoRewardedAdLoadedThePlayerIsToldThereIsNone) {
    Start();
    NoMoreFill(AdFamily::Rewarded);
    // Read after the ads were drained, so nothing shown while draining can enter the difference.
    const int watchedBefore = Get<QentroAdsData>()->WatchedRewardedAds;
    int completed = 0;
    int failed = 0;
    facade->ShowRewardedAd("RewardRetryLevel", [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(completed, 0);
    // The failure callback has run by the time the call returns; no frame is stepped in between.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning, "Rewarded was not loaded"));
    auto toast = Get<ToastController>();
    // The toast has to be active and sit under the parent for the center position, with the
    // expected text, for the player to see it.
    auto* toastObject = toast->GetSceneObject()->GetTransform()->Find("Center/Toast")->GetSceneObject();
    EXPECT_TRUE(toastObject->ActiveSelf());
    EXPECT_EQ(toastObject->GetTransform()->Parent(), toast->GetParentObj(ToastPosition::Center)->GetTransform());
    EXPECT_EQ(toastObject->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "There is no Ads!");
    EXPECT_FALSE(signals.Of<services::RewardedAdEligibleSignal>().empty());
    // The request was eligible but no network was called, so the watched count stays as it was.
    EXPECT_TRUE(signals.Of<services::RewardedAdCalledSignal>().empty());
    EXPECT_EQ(Get<QentroAdsData>()->WatchedRewardedAds, watchedBefore);
}

TEST_F(AdFacadeRewardedTests, APaidRewardRestartsTheInterstitialClockOnlyWhenConfigured) {
    for (bool reset : {false, true}) {
        if (!project) Start();
        WaitForRewarded("RewardRetryLevel");
        config->ResetInterAdIntervalAfterRewardAd = reset;
        // Zeroes the clock without showing an ad, so each round starts from the same point.
        bus->Fire(services::InterstitialAdClosedSignal("", nullptr));
        // Two seconds of play before the ad, which tell a restarted clock from one that kept
        // running.
        runtime.StepFrames(8, 0.25f);
        facade->ShowRewardedAd("RewardRetryLevel", [] {});
        runtime.RunFor(6.0f, 0.25f);
        // Paid as the ad closes, a second before the end: the clock counts from there.
        if (reset) {
            EXPECT_LT(facade->TotalNoAdsPlayingTime(), 1.5f);
        } else {
            // 2 s before the ad plus the 6 s run: without a reset, the time the ad is on screen
            // counts as well.
            EXPECT_EQ(facade->TotalNoAdsPlayingTime(), 8.0f);
        }
    }
}

} // namespace
} // namespace game_template
