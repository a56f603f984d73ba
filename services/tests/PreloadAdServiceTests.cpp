/*
 * Checks the loop that keeps ads loaded ahead of use on AppLovin MAX and AdMob. A first pass runs
 * while the project is being built, later passes follow at the configured interval, and a signal
 * that an ad was used asks for the next one without waiting for a pass. The tests read the request
 * signals, the log line of each pass and the tracked events that say how long an ad took to become
 * ready. Ad ids and stored preferences therefore have to be set before Build.
 */
#include "engine/runtime/Time.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/preload/PreLoadEvent.h"
#include "services/tests/AdNetworkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

namespace services {
namespace {

using platform::AdFamily;
using platform::ScriptedAnswer;

class PreloadAdServiceTests : public adtest::AdNetworkFixture {
protected:
    // The requests the preloader reported, as "platform format placement id".
    std::vector<std::string> Requests() const {
        // Built anew from the recorded signals at each call, so clearing the signals also empties
        // this list.
        std::vector<std::string> requests;
        for (const auto& entry : signals.Of<AdRequestSignal>()) {
            const auto& info = *entry.adInfo;
            // The name AdRequestSignal has 15 characters, so "AdRequestSignal(PopupWin)" leaves
            // "(PopupWin)". Renaming the signal would change the offset.
            requests.push_back(info.AdPlatform + " " + info.AdFormat + " " + entry.text.substr(15) + " " + info.AdUnitId);
        }
        return requests;
    }
    // Counts a line that is logged once per pass. Clearing the signals does not reset it.
    std::size_t Passes() { return runtime.Log().Count("load ads interval"); }
};

TEST_F(PreloadAdServiceTests, APassLoadsEveryNetworksDefaultPlacementsAndMeasuresEachUntilReady) {
    Build();
    // Compared right after Build with no frame stepped, so these come from the first pass. The
    // order is by network, then interstitial before rewarded.
    EXPECT_EQ(Requests(), (std::vector<std::string>{
                              "applovin_max_sdk Interstitial () test-max-inter",
                              "applovin_max_sdk Rewarded () test-max-rewarded",
                              "admob_sdk Interstitial () test-admob-inter",
                              "admob_sdk Rewarded () test-admob-rewarded",
                          }));
    ASSERT_TRUE(runtime.RunUntil([&] { return Tracked<PreLoadInter>().size() == 2 && Tracked<PreLoadReward>().size() == 2; }));
    std::vector<std::string> measured;
    for (const auto& event : Tracked<PreLoadInter>()) measured.push_back(event->Mediation + " " + event->Placement);
    // Listed in the order in which the ads became ready: AdMob's comes first although it was
    // requested after MAX's.
    EXPECT_EQ(measured, (std::vector<std::string>{"AdMobAdService ", "AppLovinAdsWrapper "}));

    // Everything is ready at the next pass: nothing is asked for again.
    signals.Clear();
    // Goes past the 5 second interval, so exactly one more pass runs.
    runtime.RunFor(5.5f, 0.25f);
    EXPECT_EQ(Passes(), 2u);
    EXPECT_TRUE(Requests().empty());
    // An ad that was already ready is not measured a second time.
    EXPECT_EQ(Tracked<PreLoadInter>().size(), 2u);
}

TEST_F(PreloadAdServiceTests, CustomPlacementsAreLoadedInsteadOfTheDefault) {
    // Set before Build because the first pass already reads the table.
    MaxSettings().mCustomInterstitialAdIds.Set(AdPlacement::PlacementWithName("PopupWin"), AdId("", "max-inter-win"));
    MaxSettings().mCustomInterstitialAdIds.Set(AdPlacement::PlacementWithName("Level_Complete"),
                                               AdId("", "max-inter-complete"));
    Build();
    const auto requests = Requests();
    // Two custom interstitials and one rewarded ad on MAX, plus an interstitial and a rewarded ad
    // on AdMob. The default MAX interstitial is left out.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0], "applovin_max_sdk Interstitial (PopupWin) max-inter-win");
    EXPECT_EQ(requests[1], "applovin_max_sdk Interstitial (Level_Complete) max-inter-complete");
    EXPECT_EQ(requests[2], "applovin_max_sdk Rewarded () test-max-rewarded");
    // Both custom placements load once the mediation SDK has started.
    auto max = Get<AppLovinAdsWrapper>();
    EXPECT_TRUE(runtime.RunUntil([&] { return max->IsInterstitialAdReady("PopupWin") && max->IsInterstitialAdReady("Level_Complete"); }));
}

TEST_F(PreloadAdServiceTests, AnAdThatStaysUnavailableIsAskedForAtEveryPassAndMeasuredFromTheFirstRequest) {
    auto& loads = mobileAds->Scripts().Loads(AdFamily::Interstitial);
    // Two failures in a row make the third pass the first whose AdMob interstitial load succeeds.
    loads.Push(ScriptedAnswer::Fail("No fill"));
    loads.Push(ScriptedAnswer::Fail("No fill"));
    Build();
    ASSERT_TRUE(runtime.RunUntil([&] { return Passes() == 3; }, 1000, 0.25f));
    // With a 5 second interval the third pass comes at about 10 seconds. The time is kept to
    // compare with the measured duration.
    const float thirdPass = engine::Time::ScaledTime();
    // Waits for the AdMob event by name because the MAX interstitial loads normally and is
    // measured much earlier.
    ASSERT_TRUE(runtime.RunUntil([&] { return !Tracked<PreLoadInter>().empty() && Tracked<PreLoadInter>().back()->Mediation == "AdMobAdService"; }));

    std::size_t admobRequests = 0;
    // The comparison adds 1 for a matching prefix and 0 otherwise.
    for (const auto& request : Requests()) admobRequests += request.rfind("admob_sdk Interstitial", 0) == 0;
    EXPECT_EQ(admobRequests, 3u);
    EXPECT_EQ(signals.Of<InterstitialAdLoadFailedSignal>().size(), 2u);
    const auto measured = Tracked<PreLoadInter>().back();
    // The first request was made near time zero, so the measured time is at least the clock at the
    // third pass, about 10000 ms. Measuring from the latest request would give a far smaller
    // number.
    EXPECT_GE(measured->TimeMilis, static_cast<std::int64_t>(thirdPass * 1000.0f));
    EXPECT_LE(measured->TimeMilis, static_cast<std::int64_t>(thirdPass * 1000.0f) + 500);
}

TEST_F(PreloadAdServiceTests, AUsedAdIsLoadedAgainOnEveryNetworkEvenWithAdsRemoved) {
    // A signal that says an ad was used, and the ad format that has to be loaded again because of
    // it.
    struct Case {
        const char* name;
        std::function<void(foundation::SignalBus&)> fire;
        const char* format;
    };
    const std::vector<Case> cases = {
        {"closed", [](foundation::SignalBus& bus) { bus.Fire(InterstitialAdClosedSignal("PopupWin", nullptr)); },
         "Interstitial"},
        {"completed", [](foundation::SignalBus& bus) { bus.Fire(RewardedAdCompletedSignal("Revive", nullptr)); },
         "Rewarded"},
        {"skipped", [](foundation::SignalBus& bus) { bus.Fire(RewardedSkippedSignal("Revive", nullptr)); },
         "Rewarded"},
    };
    for (const Case& c : cases) {
        // Each network has its own key and its own stored value for removed ads, -1 here and 1 for
        // AdMob. Both are written before Build, so the first pass requests nothing.
        preferences->SetInt(AppLovinAdsWrapper::kRemoveAdsKey, -1);
        preferences->SetInt(AdMobAdService::kRemoveAdsKey, 1);
        Build();
        EXPECT_TRUE(Requests().empty()) << c.name;
        c.fire(*bus);
        // Converting one side to std::string compares the characters; two plain char pointers
        // would compare addresses.
        const std::string placement = c.format == std::string("Interstitial") ? "PopupWin" : "Revive";
        // Both networks are asked for the placement named in the signal, whichever of them showed
        // the ad.
        EXPECT_EQ(Requests(), (std::vector<std::string>{
                                  std::string("applovin_max_sdk ") + c.format + " (" + placement + ") ",
                                  std::string("admob_sdk ") + c.format + " (" + placement + ") ",
                              }))
            << c.name;
        project->Dispose();
        // Without this the next case would find these requests when it checks that its first pass
        // made none.
        signals.Clear();
    }
}

TEST_F(PreloadAdServiceTests, AppOpenAdsAreMeasuredFromStartAndAgainFromWhenTheyWereUsed) {
    Build();
    ASSERT_TRUE(runtime.RunUntil([&] { return Tracked<PreLoadAOA>().size() == 2; }));
    std::vector<std::string> measured;
    for (const auto& event : Tracked<PreLoadAOA>()) {
        measured.push_back(event->Mediation);
        EXPECT_EQ(event->Placement, "");
        EXPECT_GT(event->TimeMilis, 0);
    }
    // Sorted because the order in which the two networks become ready is not part of this check.
    std::sort(measured.begin(), measured.end());
    EXPECT_EQ(measured, (std::vector<std::string>{"AdMobWrapper", "AppLovinAdsWrapper"}));

    // Pushed after the first ads have loaded, so the delay applies to the load that follows the
    // show.
    mobileAds->Scripts().Loads(AdFamily::AppOpen).Push(ScriptedAnswer::Succeed().After(2.0f));
    // Closed at once: the next ad is ready as soon as its load answers (none is while one shows).
    platform::AdShowScript closesAtOnce;
    closesAtOnce.closedAfter = 0.1f;
    mobileAds->Scripts().PushShow(AdFamily::AppOpen, closesAtOnce);
    Get<AdMobWrapper>()->ShowAOAAds("ResumeApp");
    ASSERT_TRUE(runtime.RunUntil([&] { return Tracked<PreLoadAOA>().size() == 3; }, 1000, 0.1f));
    const auto again = Tracked<PreLoadAOA>().back();
    EXPECT_EQ(again->Mediation, "AdMobWrapper");
    // From the frame after the show to the answer 2 s after it.
    EXPECT_GE(again->TimeMilis, 1800);
    EXPECT_LE(again->TimeMilis, 2200);
}

TEST_F(PreloadAdServiceTests, TheNextWaitIsTheIntervalReadAtThePassAndTheLoopEndsOnDispose) {
    Build();
    auto config = Get<AdServicesConfig>();
    ASSERT_EQ(config->IntervalLoadAds, 5);
    EXPECT_EQ(Passes(), 1u);
    // The first wait has already begun with 5 seconds, so this value takes effect from the second
    // pass on.
    config->IntervalLoadAds = 30;
    runtime.RunFor(5.1f, 0.1f);
    EXPECT_EQ(Passes(), 2u);
    // The second pass came at about 5 seconds, so the third is due at about 35. This ends at 34.9,
    // and the next 0.3 seconds go past it.
    runtime.RunFor(29.8f, 0.1f);
    EXPECT_EQ(Passes(), 2u);
    runtime.RunFor(0.3f, 0.1f);
    EXPECT_EQ(Passes(), 3u);

    Get<PreloadAdService>()->Dispose();
    signals.Clear();
    // More than two waits of 30 seconds, so a loop that was still running would have logged
    // further passes.
    runtime.RunFor(65.0f, 0.25f);
    EXPECT_EQ(Passes(), 3u);
    // Disposal also ends the reaction to used ads, so this signal causes no request.
    bus->Fire(InterstitialAdClosedSignal("PopupWin", nullptr));
    EXPECT_TRUE(Requests().empty());
}

} // namespace
} // namespace services
