/*
 * Checks how completing a tutorial step spreads to its previous steps, and how a step's start
 * bonus is paid. Each test runs the game on the small table below, drives the controller directly
 * and reads the outcome from the saved data, the coin balance and the log.
 */
#include "template/controllers/QentroFTUEDataController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroFTUEData.h"
#include "template/tests/ProfileFixture.h"

#include <string>
#include <vector>

namespace game_template {
namespace {

// The shipped content with a tutorial table of its own: s1 -> s3 -> s2 -> s1 is a cycle of
// PreviousSteps, and s2 pays a currency the currency table lacks.
class FTUEDataControllerTests : public testing::ProfileFixture {
protected:
    FTUEDataControllerTests() {
        ReplaceTable("QentroFTUE",
                     "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,"
                     "RequireCondition,HighLightPath,ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta,"
                     "BonusOnStart,TooltipText,TooltipDuration,HideOnComplete\n"
                     "s1,false,,s3,,,[],,false,0,,0|0|0,0|0,,,0,false\n"
                     "s2,false,,s1,,,[],,false,0,,0|0|0,0|0,\"Gem:5,Coin:40\",,0,false\n"
                     "s3,false,,\"s2,s1\",,,[],,false,0,,0|0|0,0|0,Coin:100,,0,false\n");
    }
};

TEST_F(FTUEDataControllerTests, CompletingAStepCompletesItsPreviousStepsDepthFirstAndACycleEnds) {
    Start();
    auto ftue = Get<QentroFTUEDataController>();
    // s3 is recorded first, then its list "s2,s1" is walked. s2 leads on to s1, and s1 leads back
    // to s3, which is already recorded, so the walk stops there.
    ftue->CompleteStep("s3");
    EXPECT_EQ(Get<QentroFTUEData>()->FinishedStep, (std::vector<std::string>{"s3", "s2", "s1"}));
    EXPECT_TRUE(ftue->IsFinishedStep("s1"));
    // A finished step is not added again, so the list stays at three entries.
    ftue->CompleteStep("s1");
    EXPECT_EQ(Get<QentroFTUEData>()->FinishedStep.size(), 3u);
    // A step the table lacks is recorded, then fails with the table's error.
    EXPECT_THROW(ftue->CompleteStep("missing"), std::exception);
    EXPECT_TRUE(ftue->IsFinishedStep("missing"));
}

TEST_F(FTUEDataControllerTests, AStartBonusIsPaidOnceAndAFailedPaymentIsLoggedNotLost) {
    Start();
    auto ftue = Get<QentroFTUEDataController>();
    auto inventory = Get<QentroInventoryDataController>();
    const int coins = inventory->GetCurrencyValue("Coin");
    ftue->GiveReward("s2");
    EXPECT_EQ(inventory->GetCurrencyValue("Coin"), coins + 40) << "the bonus after the failed one is paid too";
    EXPECT_TRUE(ftue->IsRewardedStep("s2"));
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Error, "FTUE s2: the start bonus of Gem was not paid"), 1u);
    // The step counts as rewarded even though Gem failed, so a second call leaves the coins at
    // +40, not +80.
    ftue->GiveReward("s2");
    EXPECT_EQ(inventory->GetCurrencyValue("Coin"), coins + 40);
    SaveAll();
    // Paying a bonus does not complete the step, so FinishedStep is saved empty.
    EXPECT_EQ(Stored("LD-QentroFTUEData"), R"({"FinishedStep":[],"RewardedStep":["s2"]})");
}

} // namespace
} // namespace game_template
