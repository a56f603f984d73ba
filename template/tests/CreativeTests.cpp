#include "engine/runtime/Runtime.h"
#include "foundation/log/ILogService.h"
#include "screens/manager/IScreenManager.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/ICollapsibleBannerAd.h"
#include "services/ads/IMRECAdService.h"
#include "services/consent/IConsentInformation.h"
#include "template/ads/IBreakAdsLeadIn.h"
#include "template/ads/QentroAdServiceWrapperCreative.h"
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroAdsData.h"
#include "template/smallservices/CreativeService.h"
#include "template/tests/AdFacadeFixture.h"
#include "template/toast/ToastController.h"

#include <gtest/gtest.h>

namespace game_template {
namespace {

class CreativeFacadeTests : public testing::AdFacadeFixture {};

TEST_F(CreativeFacadeTests, EveryAdCallSucceedsAtOnceWithNothingShownFiredOrCounted) {
    Start([](engine::di::ContainerBuilder& builder) {
        builder.Register<QentroAdServiceWrapperCreative>(engine::di::Lifetime::Singleton).AsSelf();
    });
    WaitForInterstitial("PopupWin");
    WaitForRewarded("RewardRetryLevel");
    auto creative = Get<QentroAdServiceWrapperCreative>();
    std::vector<bool> outcomes;
    EXPECT_FALSE(creative->ShowInterstitialAd("PopupWin", [&](bool shown) { outcomes.push_back(shown); }));
    EXPECT_FALSE(creative->ShowInterstitialAd("PopupWin", nullptr));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    int completed = 0;
    int failed = 0;
    creative->ShowRewardedAd("RewardRetryLevel", [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(creative->IsRewardedAdReady("Nowhere"));
    creative->ShowMREC("PopupWin", services::AdScreenPosition::BottomCenter());
    creative->ShowCollapsibleMREC("GameplayCollapMrec");
    EXPECT_FALSE(creative->IsShowMRECAd());
    runtime.StepFrames(3);
    EXPECT_TRUE(signals.Of<services::InterstitialAdEligibleSignal>().empty());
    EXPECT_TRUE(signals.Of<services::InterstitialAdCalledSignal>().empty());
    EXPECT_TRUE(signals.Of<services::RewardedAdCalledSignal>().empty());
    EXPECT_EQ(Get<QentroAdsData>()->WatchedInterstitialAds, 0);
    EXPECT_EQ(Get<QentroAdsData>()->WatchedRewardedAds, 0);
}

// A build that turns the triple tap on.
class TripleTapService : public CreativeService {
public:
    TripleTapService() : CreativeService(nullptr) { enableTripleTap = true; }
};

class CreativeServiceTests : public ::testing::Test {
protected:
    void Tap(float gapAfter) {
        runtime.GetRuntime().GetInput().QueueMouseButton(0, true);
        runtime.Step(0.05f);
        service.Tick();
        runtime.GetRuntime().GetInput().QueueMouseButton(0, false);
        runtime.Step(gapAfter);
        service.Tick();
    }
    testkit::TestRuntime runtime;
    TripleTapService service;
};

TEST_F(CreativeServiceTests, ThreeTapsCloseTogetherToggleTheInterface) {
    int toggles = 0;
    auto subscription = service.OnTripleTap.Subscribe([&] { ++toggles; });
    for (int i = 0; i < 3; ++i) Tap(0.15f);
    EXPECT_FALSE(service.IsShowUI);
    EXPECT_EQ(toggles, 1);
    // Taps 0.3 s apart never reach three.
    runtime.StepFrames(4, 0.25f);
    service.Tick();
    for (int i = 0; i < 3; ++i) Tap(0.3f);
    EXPECT_FALSE(service.IsShowUI);
    EXPECT_EQ(toggles, 1);
}

TEST(CreativeServiceOffTests, WithoutTheSwitchTapsDoNothing) {
    testkit::TestRuntime runtime;
    CreativeService service(nullptr);
    EXPECT_FALSE(service.EnableTripleTap());
    for (int i = 0; i < 3; ++i) {
        runtime.GetRuntime().GetInput().QueueMouseButton(0, true);
        runtime.Step(0.05f);
        service.Tick();
        runtime.GetRuntime().GetInput().QueueMouseButton(0, false);
        runtime.Step(0.05f);
        service.Tick();
    }
    EXPECT_TRUE(service.IsShowUI);
}

} // namespace
} // namespace game_template
