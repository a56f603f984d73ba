/*
 * Checks the dummy ad services, which show nothing: they log a line, report ads as ready and
 * complete a rewarded ad at once. Each test constructs them by hand over the project's log service
 * and searches the runtime's log for their texts. The remove-ads flag goes to the preference store
 * and so outlives the object that set it.
 */
#include "foundation/log/ILogService.h"
#include "platform/prefs/PreferenceStore.h"
#include "services/ads/dummy/DummyAOAAdServiceIml.h"
#include "services/ads/dummy/DummyAdServiceIml.h"
#include "services/ads/dummy/DummyCollapsibleBannerAdAdService.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace services {
namespace {

class AdDummyServicesTests : public testkit::ProjectScopeFixture {
protected:
    // The lines the dummies write through this service end up in runtime.Log(), where the tests
    // look for them.
    void SetUp() override { logService = BuildProject()->Resolve<foundation::ILogService>(); }

    std::shared_ptr<foundation::ILogService> logService;
};

// The count is read right after the call and no frame is run, so the callback has to run inside
// ShowRewardedAd.
TEST_F(AdDummyServicesTests, ARewardedAdCompletesAtOnceAndNeverFails) {
    DummyAdServiceIml ads(logService);
    int completed = 0;
    int failed = 0;
    ads.ShowRewardedAd("x2_reward", [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(runtime.Log().Contains("Dummy show Reward ad at x2_reward then do Action"));

    // Without a callback it only logs.
    ads.ShowRewardedAd("replay", {}, [&] { ++failed; });
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(runtime.Log().Contains("Dummy show Reward ad at replay then do "));
    // With an empty callback the line stops after "do ". Searching with "replay" keeps the line of
    // the first call from matching.
    EXPECT_FALSE(runtime.Log().Contains("replay then do Action"));
}

TEST_F(AdDummyServicesTests, RemovingAdsStoresTheFlagTheMediationServiceReads) {
    DummyAdServiceIml ads(logService);
    EXPECT_FALSE(ads.IsRemoveAds());
    ads.RemoveAds();
    EXPECT_TRUE(ads.IsRemoveAds());
    // The flag is the number -1 under this key. The mediation service reads the same entry, so
    // neither may change on one side alone.
    EXPECT_EQ(preferences->GetInt("EM_REMOVE_ADS"), -1);
    EXPECT_TRUE(runtime.Log().Contains("Dummy remove Ads"));
    // A second dummy over the same store sees it.
    EXPECT_TRUE(DummyAdServiceIml(logService).IsRemoveAds());
}

TEST_F(AdDummyServicesTests, EveryOtherOperationAnswersYesOrLogsWhatItWouldShow) {
    DummyAdServiceIml ads(logService);
    DummyAOAAdServiceIml appOpen(logService);
    DummyCollapsibleBannerAdAdService collapsible(logService);
    EXPECT_EQ(ads.AdPlatform(), "Dummy");
    EXPECT_TRUE(ads.IsAdsInitialized());
    EXPECT_TRUE(ads.IsInterstitialAdReady("PopupWin"));
    EXPECT_TRUE(ads.IsRewardedAdReady(""));
    EXPECT_TRUE(appOpen.IsAOAReady());

    struct Case {
        std::function<void()> call;
        std::string line;
    };
    // The texts must match what the dummies write, spelling included.
    const Case cases[] = {
        {[&] { ads.ShowBannerAd(BannerAdsPosition::TopLeft, 320, 50); }, "Dummy show banner ad ay TopLeft"},
        {[&] { ads.HideBannedAd(); }, "Dummy hide banner ad"},
        {[&] { ads.DestroyBannerAd(); }, "Dummy destroy banner ad"},
        {[&] { ads.ShowInterstitialAd("PopupWin"); }, "Dummy show Interstitial ad at PopupWin"},
        {[&] { appOpen.ShowAOAAds("FirstOpen"); }, "Dummy show app open ad"},
        {[&] { collapsible.ShowCollapsibleBannerAd(true, BannerAdsPosition::Bottom); },
         "Dummy show collapsible banner ad"},
        {[&] { collapsible.DestroyCollapsibleBannerAd(); }, "Dummy destroy collapsible banner ad"},
    };
    for (const Case& c : cases) {
        // Absent before the call and present after it, so the line comes from this case. A text
        // contained in an earlier case's line would fail here, so mind the order when adding
        // cases.
        EXPECT_FALSE(runtime.Log().Contains(c.line)) << c.line;
        c.call();
        EXPECT_TRUE(runtime.Log().Contains(c.line)) << c.line;
    }
}

} // namespace
} // namespace services
