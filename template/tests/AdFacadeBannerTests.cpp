/*
 * Checks how the ad facade shows, hides, refreshes and replaces banners and MRECs over simulated
 * time. Each test starts the project, changes the ad config, calls the facade, then steps the
 * clock just short of a deadline and just past it. Results are read from three places: the
 * visibility of the ad unit's view, the state signals recorded in order, and the text of the log.
 * The config has to be changed after start-up, because the end of start-up resets it. The
 * collapsible MREC tests add a show-and-rest cycle on top of the same recording.
 */
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/IGameAssets.h"
#include "template/ads/CollapsibleMrecService.h"
#include "template/ads/CollapsibleMrecView.h"
#include "template/signals/QentroOnUpdateBannerStateSignal.h"
#include "template/signals/QentroOnUpdateCollapMrecStateSignal.h"
#include "template/tests/AdFacadeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game_template {
namespace {

class AdFacadeBannerTests : public testing::AdFacadeFixture {
protected:
    // Subscribes after Start has returned, so states fired during start-up are not recorded. A
    // test that needs those calls Listen from beforeFirstFrame instead.
    void StartForBanners() {
        Start();
        Listen();
    }
    void Listen() {
        subscriptions.Add(bus->SubscribeScoped<QentroOnUpdateBannerStateSignal>(
            foundation::SignalBus::Callback<QentroOnUpdateBannerStateSignal>(
                [this](const QentroOnUpdateBannerStateSignal& signal) { bannerStates.push_back(signal.IsActive); })));
        subscriptions.Add(bus->SubscribeScoped<QentroOnUpdateCollapMrecStateSignal>(
            foundation::SignalBus::Callback<QentroOnUpdateCollapMrecStateSignal>(
                [this](const QentroOnUpdateCollapMrecStateSignal& signal) { mrecStates.push_back(signal.IsActive); })));
    }
    // A unit without a view counts as not visible, so a false result covers both a hidden ad and
    // one that was not created.
    bool Visible(const std::string& adUnitId) const {
        const auto* view = max->View(adUnitId);
        return view != nullptr && view->visible;
    }
    // Quarter-second frames are exact in float, so the steps add up without drift: Run(0.5f) is
    // two frames.
    void Run(float seconds) { runtime.RunFor(seconds, 0.25f); }

    static constexpr const char* Banner = "test-max-banner";
    static constexpr const char* PopupWinMrec = "test-max-mrec-popupwin";
    static constexpr const char* CollapMrec = "test-max-mrec-gameplaycollapmrec";

    std::vector<bool> bannerStates;
    std::vector<bool> mrecStates;
    // Declared after the vectors, so it is destroyed before them; the subscribed callbacks write
    // into those vectors.
    engine::Subscriptions subscriptions;
};

TEST_F(AdFacadeBannerTests, TheMediationBannerShowsAndHidesWithItsStateSignals) {
    StartForBanners();
    facade->ShowBannerAd();
    Run(0.5f);
    EXPECT_TRUE(Visible(Banner));
    EXPECT_TRUE(facade->IsMediationBanner());
    ASSERT_FALSE(bannerStates.empty());
    EXPECT_TRUE(bannerStates.back());
    // Drops the states of the show, so the comparison below sees just what the hide fires.
    bannerStates.clear();
    facade->HideBannerAd();
    EXPECT_FALSE(Visible(Banner));
    // One hide fires the inactive state twice, so a listener has to tolerate a repeated false.
    EXPECT_EQ(bannerStates, (std::vector<bool>{false, false}));
}

TEST_F(AdFacadeBannerTests, ABannerHiddenBeforeTheNetworkStartedNeverShows) {
    // Has to be assigned before Start, which calls it once the facade is resolved and before the
    // first frame. Listening inside it catches states fired while the networks start.
    beforeFirstFrame = [this] {
        Listen();
        facade->ShowBannerAd();
        facade->HideBannerAd();
    };
    Start();
    Run(1.0f);
    EXPECT_FALSE(Visible(Banner));
    // Counts the true states instead of expecting an empty list, since the hide may itself report
    // false.
    EXPECT_EQ(std::count(bannerStates.begin(), bannerStates.end(), true), 0);
}

TEST_F(AdFacadeBannerTests, TheCollapsibleBannerKeepsItsRequestIdForTheIntervalAndRefreshesOnItsTimer) {
    StartForBanners();
    config->EnableCollapsibleBanner = true;
    config->CollapsibleBannerADInterval = 30;
    config->CollapsibleBannerAutoRefreshEnabled = true;
    config->CollapsibleBannerExpandOnRefreshEnabled = true;
    config->CollapsibleBannerExpandOnRefreshInterval = 20;
    facade->ShowBannerAd();
    Run(0.25f);
    EXPECT_FALSE(facade->IsMediationBanner());
    // The request's flags are read from the log text, so rewording that message breaks this test.
    EXPECT_TRUE(runtime.Log().Contains("refreshing: False, expandOnRefresh: True, useNewGuid: True"));
    Run(10.0f);
    runtime.Log().Clear();
    // 10 s later, inside the 30 s interval: the same request id. The shown banner's refresh
    // timer starts again from here.
    facade->ShowBannerAd();
    Run(0.25f);
    EXPECT_TRUE(runtime.Log().Contains("refreshing: False, expandOnRefresh: True, useNewGuid: False"));
    // 15.25 s after the second show but 25.5 s after the first. A 20 s timer left over from the
    // first show would already have refreshed here.
    Run(15.0f);
    EXPECT_FALSE(runtime.Log().Contains("refreshing: True"));
    // Now 20.75 s after the second show, just past the 20 s interval, so exactly one refresh is
    // due.
    Run(5.5f);
    EXPECT_EQ(runtime.Log().Count("refreshing: True, expandOnRefresh: True, useNewGuid: True"), 1u);
    // Hidden, it refreshes no more.
    facade->HideBannerAd();
    runtime.Log().Clear();
    // Longer than the 20 s interval, so a timer that survived the hide would leave a line in the
    // log.
    Run(25.0f);
    EXPECT_FALSE(runtime.Log().Contains("orvLog: ShowCollapsibleBannerAd"));
}

TEST_F(AdFacadeBannerTests, ACollapsibleBannerThatFailsToLoadFallsBackToTheMediationBanner) {
    StartForBanners();
    config->EnableCollapsibleBanner = true;
    config->EnableCollapsibleBannerFallback = true;
    facade->ShowBannerAd();
    Run(0.25f);
    EXPECT_FALSE(facade->IsMediationBanner());
    // The failure is injected as a signal, with no SDK involved. The fallback needs its own config
    // flag, which the permissive config leaves off.
    bus->Fire(services::CollapsibleBannerAdLoadFailedSignal());
    Run(0.25f);
    EXPECT_TRUE(facade->IsMediationBanner());
    EXPECT_TRUE(Visible(Banner));
    // The next request tries the collapsible banner again.
    facade->ShowBannerAd();
    Run(0.25f);
    EXPECT_FALSE(facade->IsMediationBanner());
}

TEST_F(AdFacadeBannerTests, AnMrecRefreshesOnItsPeriodAndARepeatedShowRestartsThePeriod) {
    StartForBanners();
    config->EnableMrecRefreshInterval = true;
    config->MrecRefreshInterval = 30;
    facade->ShowMREC("PopupWin", services::AdScreenPosition::BottomCenter(), {10.0f, 20.0f});
    Run(0.5f);
    EXPECT_TRUE(Visible(PopupWinMrec));
    EXPECT_TRUE(facade->IsShowMRECAd());
    Run(10.0f);
    facade->ShowMREC("PopupWin", services::AdScreenPosition::BottomCenter(), {10.0f, 20.0f});
    runtime.Log().Clear();
    // 35.5 s after the first show but 25 s after the second: no refresh yet proves that the
    // repeated show restarted the 30 s period.
    Run(25.0f);
    EXPECT_EQ(runtime.Log().Count("orvLog: ScheduleRefreshMREC"), 0u);
    // 30.5 s after the second show, so the first refresh has just happened.
    Run(5.5f);
    EXPECT_EQ(runtime.Log().Count("orvLog: ScheduleRefreshMREC"), 1u);
    EXPECT_TRUE(facade->IsShowMRECAd());
    facade->HideMREC("PopupWin", services::AdScreenPosition::BottomCenter());
    EXPECT_FALSE(facade->IsShowMRECAd());
    EXPECT_FALSE(Visible(PopupWinMrec));
    // A full period after the hide. The count stays at 1, so hiding also ended the refresh timer.
    Run(31.0f);
    EXPECT_EQ(runtime.Log().Count("orvLog: ScheduleRefreshMREC"), 1u);
}

TEST_F(AdFacadeBannerTests, HidingAnMrecNoNetworkHoldsChangesNothing) {
    StartForBanners();
    facade->ShowMREC("PopupWin", services::AdScreenPosition::BottomCenter());
    // No network has a unit for this placement. The hide must leave the shown MREC's state alone,
    // which the next check reads back.
    facade->HideMREC("Unknown", services::AdScreenPosition::BottomCenter());
    EXPECT_TRUE(facade->IsShowMRECAd());
    facade->ShowMREC("Unknown", services::AdScreenPosition::BottomCenter());
    EXPECT_TRUE(runtime.Log().Contains("orvLog: ShowMREC, MREC no available!"));
}

// Runs the collapsible MREC on a cycle of 5 s on screen and 30 s of rest, so the tests can tell
// each deadline apart.
class CollapsibleMrecTests : public AdFacadeBannerTests {
protected:
    void StartCycle() {
        StartForBanners();
        config->EnableCollapsibleMrec = true;
        config->CollapsibleMrecDisplayTime = 5;
        config->CollapsibleMrecInterval = 30;
        // The banner goes up first, so a test can see it give way to the MREC and come back
        // afterwards.
        facade->ShowBannerAd();
        Run(0.5f);
        // Removes anything recorded during setup; the tests compare the whole list, not just its
        // end.
        mrecStates.clear();
    }
    // The overlay the registered service placed.
    CollapsibleMrecView* Overlay() { return engine::Object::FindObjectOfType<CollapsibleMrecView>(true); }
    bool OverlayShown() { return Overlay()->BgTransform()->GetSceneObject()->ActiveSelf(); }
};

TEST_F(CollapsibleMrecTests, TheCollapsibleMrecIsUpForItsDisplayTimeThenRestsWithTheBannerBack) {
    StartCycle();
    facade->ShowCollapsibleMREC("GameplayCollapMrec");
    EXPECT_TRUE(Visible(CollapMrec));
    EXPECT_FALSE(facade->IsShowBannerAd());
    EXPECT_EQ(mrecStates, std::vector<bool>{true});
    // Just past the 5 s display time, so the MREC is down and the rest has begun.
    Run(5.25f);
    EXPECT_FALSE(Visible(CollapMrec));
    EXPECT_TRUE(facade->IsShowBannerAd());
    EXPECT_EQ(mrecStates, (std::vector<bool>{true, false}));
    // 35.25 s after the show: 5 s on screen plus 30 s of rest have passed, and the second display
    // has not yet run out.
    Run(30.0f);
    EXPECT_TRUE(Visible(CollapMrec));
    EXPECT_EQ(mrecStates, (std::vector<bool>{true, false, true}));
    // Hidden for good: the cycle stops.
    facade->HideCollapsibleMREC("GameplayCollapMrec");
    // Covers a whole rest and display (30 + 5 s), so a cycle still running would add another true
    // to the list.
    Run(40.0f);
    EXPECT_EQ(mrecStates, (std::vector<bool>{true, false, true, false}));
}

TEST_F(CollapsibleMrecTests, ARepeatedShowStartsTheDisplayTimeAgainInsteadOfRunningTwo) {
    StartCycle();
    facade->ShowCollapsibleMREC("GameplayCollapMrec");
    Run(3.0f);
    facade->ShowCollapsibleMREC("GameplayCollapMrec");
    // 5.5 s after the first show but 2.5 s after the second. It is still up, so the first display
    // timer no longer counts.
    Run(2.5f);
    EXPECT_TRUE(Visible(CollapMrec));
    // 5.5 s after the second show, past its own display time. The repeated show fired a second
    // true, but there is a single false.
    Run(3.0f);
    EXPECT_FALSE(Visible(CollapMrec));
    EXPECT_EQ(mrecStates, (std::vector<bool>{true, true, false}));
    // One return timer, so one show 30 s later.
    Run(31.0f);
    EXPECT_EQ(mrecStates, (std::vector<bool>{true, true, false, true}));
}

TEST_F(CollapsibleMrecTests, TheCloseButtonHidesTheMrecAtOnceAndItComesBackAfterTheInterval) {
    StartCycle();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(OverlayShown());
    facade->ShowCollapsibleMREC("GameplayCollapMrec");
    EXPECT_TRUE(OverlayShown());
    // Closing by hand starts the rest at this moment rather than at the end of the display time:
    // still hidden after 29.5 s, back after 30.5 s.
    Overlay()->BtnClose()->Press();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Visible(CollapMrec));
    EXPECT_EQ(mrecStates, (std::vector<bool>{true, false}));
    Run(29.5f);
    EXPECT_FALSE(Visible(CollapMrec));
    Run(1.0f);
    EXPECT_TRUE(Visible(CollapMrec));
    EXPECT_TRUE(OverlayShown());
}

TEST_F(CollapsibleMrecTests, AnOverlayThatLoadsWhileTheMrecIsUpShowsItsCloseButton) {
    StartCycle();
    facade->ShowCollapsibleMREC("GameplayCollapMrec");
    // This second service is created after the MREC went up, so it missed the state signal and has
    // to learn the current state another way.
    auto late = std::make_shared<CollapsibleMrecService>(nullptr, Get<foundation::IGameAssets>(), bus, facade);
    late->Initialize();
    // The view is null until its asset has loaded, so frames are stepped until it appears.
    ASSERT_TRUE(runtime.RunUntil([&] { return late->View() != nullptr; }));
    EXPECT_TRUE(late->View()->BgTransform()->GetSceneObject()->ActiveSelf());
    // The test created this service itself and the container does not know it, so the test has to
    // dispose it.
    late->Dispose();
}

} // namespace
} // namespace game_template
