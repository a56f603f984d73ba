#include "engine/di/InjectableRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/types/TypeRegistry.h"
#include "services/ads/AdSignals.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/ads/IBreakAdsLeadIn.h"
#include "template/breakads/BreakAdsPopupPresenter.h"
#include "template/breakads/BreakAdsViewHelper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace game_template {
namespace {

// A game's replacement of the helper.
class GameBreakAdsHelper : public BreakAdsViewHelper {
public:
    using BreakAdsViewHelper::BreakAdsViewHelper;
};

class BreakAdsPopupTests : public testkit::TemplateSceneFixture {
protected:
    services::AdSettings& Settings() { return Get<services::ThirdPartiesConfig>()->mAdvertisingSettings; }
    int Coins() { return Get<QentroInventoryDataController>()->GetCurrencyValue("Coin"); }
    std::shared_ptr<BreakAdsPopupPresenter> OpenBreak() {
        auto popup = Open<BreakAdsPopupPresenter>();
        EXPECT_NE(popup, nullptr);
        runtime.StepFrames(2);
        EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
        return popup;
    }
    void CloseFully() { runtime.RunFor(1.0f); }
};

TEST_F(BreakAdsPopupTests, TheFacadesLeadInOpensThisPopup) {
    Start();
    auto leadIns = project->ResolveAll<IBreakAdsLeadIn>();
    ASSERT_EQ(leadIns.size(), 1u);
    auto open = leadIns.front()->OpenBreakAds();
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    EXPECT_TRUE(open.GetResult());
    runtime.StepFrames(2);
    auto popup = manager->CurrentActiveScreen().Value();
    ASSERT_NE(std::dynamic_pointer_cast<BreakAdsPopupPresenter>(popup), nullptr);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
}

TEST_F(BreakAdsPopupTests, TheInterstitialClosesThePopupAndTheRewardIsPaidOnce) {
    Start();
    Settings().isBreakAdsRewardCurrency = true;
    Settings().breakAdsRewardCurrencyAmount = 3;
    const int before = Coins();
    auto popup = OpenBreak();
    EXPECT_TRUE(popup->GetView()->GoRewardCurrency()->ActiveSelf());
    EXPECT_EQ(popup->GetView()->TxtRewardCurrencyValue()->GetText(), "+3");
    EXPECT_EQ(popup->GetView()->GetTransform()->Parent(), canvas->RootUIOverlayTransform()) << "an overlay popup";

    bus->Fire(services::InterstitialAdDisplayedSignal{});
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    // A second close request (the ad's close, the timer) finds it closed and pays nothing.
    popup->CloseView();
    bus->Fire(services::InterstitialAdClosedSignal{});
    CloseFully();
    runtime.RunFor(3.0f);
    EXPECT_EQ(Coins(), before + 3);
}

TEST_F(BreakAdsPopupTests, ThePopupClosesItselfOnScaledTimeAndPaysEvenWhenTheAdFailed) {
    Start();
    Settings().isBreakAdsRewardCurrency = true;
    Settings().timeDelayCloseBreakAdsPopup = 2.0f;
    const int before = Coins();
    auto popup = OpenBreak();
    engine::Time::SetTimeScale(0.0f);
    runtime.RunFor(5.0f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened) << "the timer waits at time scale 0";
    engine::Time::SetTimeScale(1.0f);
    runtime.RunFor(1.9f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    runtime.RunFor(0.2f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    CloseFully();
    EXPECT_EQ(Coins(), before + 1);

    // Opened again: the whole sequence again; the failure signal closes it and pays.
    popup = OpenBreak();
    bus->Fire(services::InterstitialAdDisplayedFailedSignal{});
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    CloseFully();
    EXPECT_EQ(Coins(), before + 2);
    // Closed and disposed: the signals and the old timer reach nothing.
    bus->Fire(services::InterstitialAdDisplayedSignal{});
    runtime.RunFor(3.0f);
    EXPECT_EQ(Coins(), before + 2);
}

TEST_F(BreakAdsPopupTests, WithTheRewardOffNothingIsPaidAndTheLineKeepsItsAuthoredState) {
    Start();
    const int before = Coins();
    auto popup = OpenBreak();
    EXPECT_FALSE(popup->GetView()->GoRewardCurrency()->ActiveSelf());
    EXPECT_EQ(popup->GetView()->TxtRewardCurrencyValue()->GetText(), "+1") << "the template's own text";
    popup->CloseView();
    CloseFully();
    EXPECT_EQ(Coins(), before);
}

TEST_F(BreakAdsPopupTests, TheTemplateHelperIsRegisteredWhenNoGameClassReplacesIt) {
    ResetRegistries(false);
    Start();
    auto helper = Get<BreakAdsViewHelper>();
    EXPECT_EQ(engine::TypeKey::OfInstance(*helper), engine::TypeKey::Of<BreakAdsViewHelper>());
    EXPECT_EQ(helper, Get<BreakAdsViewHelper>()) << "a singleton";
}

TEST_F(BreakAdsPopupTests, AGameSubclassReplacesTheHelperUnderTheBaseTypeOnly) {
    // This test's class stands for the game's.
    ResetRegistries(false);
    engine::TypeRegistry::Global()
        .Module("template-tests")
        .Class<GameBreakAdsHelper>("GameBreakAdsHelper", "Tests.GameBreakAdsHelper")
        .Base<BreakAdsViewHelper>();
    engine::di::Injectable<GameBreakAdsHelper>();
    Start();
    EXPECT_NE(std::dynamic_pointer_cast<GameBreakAdsHelper>(Get<BreakAdsViewHelper>()), nullptr);
    std::shared_ptr<GameBreakAdsHelper> own;
    EXPECT_FALSE(project->TryResolve(own));
    // The popup runs on the game's helper.
    auto popup = OpenBreak();
    bus->Fire(services::InterstitialAdClosedSignal{});
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
}

} // namespace
} // namespace game_template
