/*
 * Tests the local mobile ads SDK on a runtime stepped by hand: initialization, banner views, and
 * rewarded and interstitial ads. A full-screen ad arrives as a shared object through the load
 * callback, and its later events are registered on that object, so whoever holds it decides how
 * long it can report. For banner views the tests compare what the game-side interface raises with
 * what the SDK's own accessors recorded, such as requests and anchor.
 */
#include "testkit/TestRuntime.h"
#include "platform/ads/LocalMobileAds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using testkit::TestRuntime;

class MobileAdsTests : public ::testing::Test {
protected:
    TestRuntime rt;
    LocalMobileAds sdk{rt.GetRuntime()};
};

TEST_F(MobileAdsTests, InitializesAndReportsItsAdapters) {
    bool ready = false;
    sdk.Initialize([&](const InitializationStatus& status) { ready = !status.Adapters.empty(); });
    // The call alone changes nothing yet; the callback and the initialized state come with the
    // next frame.
    EXPECT_FALSE(sdk.IsInitialized());
    rt.Step();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(sdk.IsInitialized());
}

TEST_F(MobileAdsTests, ACollapsibleBannerKeepsItsRequestExtrasAndReportsItsNetwork) {
    sdk.SetAdSourceName("Network C");
    // Set before the size is asked for, because the full-width size is derived from it: 400 units
    // of screen give a banner 400 wide and 60 high.
    sdk.SetScreenWidth(400);
    const auto size = sdk.GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth);
    EXPECT_EQ(size, (AdSize{400, 60}));
    auto view = sdk.CreateBannerView("collapsible", size, AdPosition::Bottom);
    std::vector<std::string> log;
    view->OnBannerAdLoaded.Add([&] { log.push_back("loaded"); });
    view->OnAdPaid.Add([&](const AdValue& value) { log.push_back("paid:" + std::to_string(value.Value)); });
    view->OnAdFullScreenContentOpened.Add([&] { log.push_back("opened"); });
    AdRequest request;
    request.Extras = {{"collapsible_request_id", "guid"}, {"collapsible", "bottom"}};
    view->LoadAd(request);
    // Two frames leave room for the load and for the payment that follows it.
    rt.Step();
    rt.Step();
    const auto& local = *sdk.BannerViews().at(0);
    ASSERT_EQ(local.Requests().size(), 1u);
    EXPECT_EQ(local.Requests()[0].Extra("collapsible"), "bottom");
    // Extras keep the order in which the request listed them.
    EXPECT_EQ(local.Requests()[0].Extras[0].first, "collapsible_request_id");
    EXPECT_EQ(local.Anchor(), AdPosition::Bottom);
    // Opens the content from the SDK's side, which is what raises the "opened" event on the game's
    // view.
    sdk.BannerViews().at(0)->OpenFullScreenContent();
    // Visible from creation, so the loaded banner pays its impression, in micros.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "paid:2000", "opened"}));
    const auto response = view->GetResponseInfo();
    // Both levels can be empty, so both are checked before the source name is read.
    ASSERT_TRUE(response && response->LoadedAdapterResponseInfo);
    EXPECT_EQ(response->LoadedAdapterResponseInfo->AdSourceName, "Network C");
}

TEST_F(MobileAdsTests, AnMrecViewAtAPointMovesAndFailsAsScripted) {
    sdk.Scripts().Loads(AdFamily::MRec).Push(ScriptedAnswer::Fail("No fill"));
    // No ad family is passed, yet this view takes its answer from the MRec script and counts as an
    // MRec request. Being placed by coordinates, it has no anchor, before or after the move.
    auto view = sdk.CreateBannerView("mrec", AdSize::MediumRectangle(), 12, 34);
    std::string error;
    view->OnBannerAdLoadFailed.Add([&](const LoadAdError& e) { error = e.GetMessage(); });
    view->LoadAd({});
    rt.Step();
    EXPECT_EQ(error, "No fill");
    view->SetPosition(5, 6);
    EXPECT_EQ(sdk.BannerViews().at(0)->X(), 5);
    EXPECT_EQ(sdk.BannerViews().at(0)->Anchor(), std::nullopt);
    EXPECT_EQ(sdk.LoadRequests(AdFamily::MRec), 1u);
}

TEST_F(MobileAdsTests, ARewardedAdShowsOnceWithItsRewardBeforeItCloses) {
    std::shared_ptr<IRewardedAd> ad;
    sdk.LoadRewardedAd("rewarded", {}, [&](std::shared_ptr<IRewardedAd> loaded, const std::optional<LoadAdError>& error) {
        EXPECT_FALSE(error);
        // Keeps the ad alive beyond the callback. An ad whose last holder lets go raises no
        // further events, as the test of a dropped ad shows.
        ad = std::move(loaded);
    });
    rt.Step();
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::vector<std::string> log;
    ad->OnAdFullScreenContentOpened.Add([&] { log.push_back("opened"); });
    ad->OnAdPaid.Add([&](const AdValue& value) { log.push_back("paid:" + value.CurrencyCode); });
    ad->OnAdFullScreenContentClosed.Add([&] { log.push_back("closed"); });
    ad->OnAdFullScreenContentFailed.Add([&](const AdError& e) { log.push_back("failed:" + e.Message); });
    ad->Show([&](const Reward&) { log.push_back("reward"); });
    // Show uses up the ad immediately, not when it closes.
    EXPECT_FALSE(ad->CanShowAd());
    // 5.1 s are enough for an unscripted show to run to its close. The second Show then finds a
    // used ad: it raises the failed event and its reward callback does not run.
    rt.RunFor(5.1f);
    ad->Show([&](const Reward&) { log.push_back("second reward"); });
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "paid:USD", "reward", "closed", "failed:Ad has already been used"}));
}

TEST_F(MobileAdsTests, WorkerAnswersStayOnTheSdkThreadUntilTheGameAsksForTheMainThread) {
    struct Case {
        bool mainThread;
        bool expectMain;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        TestRuntime runtime;
        LocalMobileAds ads(runtime.GetRuntime());
        ads.SetRaiseAdEventsOnMainThread(c.mainThread);
        ads.Scripts().Loads(AdFamily::Interstitial).Push(ScriptedAnswer::Succeed().OnWorker());
        // Set by whichever thread runs the callback and polled by the test, hence atomic. 0 means
        // no answer yet, 1 an ad delivered on the main thread, and 2 anything else, a missing ad
        // included.
        std::atomic<int> where{0};
        ads.LoadInterstitialAd("inter", {}, [&](std::shared_ptr<IInterstitialAd> ad, const std::optional<LoadAdError>&) {
            where = ad && runtime.GetRuntime().IsMainThread() ? 1 : 2;
        });
        // Waits for a condition instead of a fixed number of frames, since a worker thread answers
        // at its own pace.
        ASSERT_TRUE(runtime.RunUntil([&] { return where.load() != 0; }));
        EXPECT_EQ(where.load() == 1, c.expectMain);
    }
}

TEST_F(MobileAdsTests, AnAdDroppedByTheGameRaisesNothingMore) {
    std::shared_ptr<IInterstitialAd> ad;
    sdk.LoadInterstitialAd("inter", {}, [&](std::shared_ptr<IInterstitialAd> loaded, const std::optional<LoadAdError>&) { ad = loaded; });
    rt.Step();
    ASSERT_TRUE(ad);
    bool closed = false;
    ad->OnAdFullScreenContentClosed.Add([&] { closed = true; });
    ad->Show();
    // Lets go of the last reference while the ad is up. Six seconds exceed the 5.1 s in which the
    // rewarded ad above closes, yet no closed event may arrive and the SDK must not be left
    // thinking an ad is showing.
    ad.reset();
    rt.RunFor(6.0f);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(sdk.IsShowingFullScreenAd());
}

} // namespace
} // namespace platform
