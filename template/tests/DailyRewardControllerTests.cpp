#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroDailyRewardData.h"
#include "template/data/QentroInventoryData.h"
#include "template/tables/QentroCurrencyBlueprint.h"
#include "template/tables/QentroDailyRewardBlueprint.h"
#include "template/tests/ProfileFixture.h"

#include <chrono>
#include <string>
#include <vector>

namespace game_template {
namespace {

using namespace std::chrono_literals;
using S = RewardStatus;

class DailyRewardControllerTests : public testing::ProfileFixture {
protected:
    void At(std::chrono::system_clock::duration sinceStart) { runtime.SetUtcNow(start + sinceStart); }
    void Check() {
        auto check = Get<QentroDailyRewardController>()->CheckRewardStatus();
        ASSERT_TRUE(check.IsCompleted());
        check.GetResult();
    }
    std::vector<RewardStatus> Statuses() { return Get<QentroDailyRewardData>()->RewardStatus; }
    // What claiming the days pays in coins, by the table.
    int CoinsOf(std::initializer_list<int> days) {
        int coins = 0;
        for (const int day : days) {
            for (const auto& [id, reward] : Get<QentroDailyRewardBlueprint>()->GetDataById(day).Reward) {
                if (id == "Coin") coins += reward.RewardValue;
            }
        }
        return coins;
    }
    int Coins() { return Get<QentroInventoryDataController>()->GetCurrencyValue("Coin"); }
    void Claim() { Get<QentroDailyRewardController>()->ClaimAllAvailableReward({}, ""); }

    const std::chrono::system_clock::time_point start = std::chrono::sys_days{std::chrono::year{2026} / 5 / 1} + 9h;
};

TEST_F(DailyRewardControllerTests, TheCycleUnlocksADayPerDayPaysClaimedDaysAndStartsAgain) {
    Start();
    At(0h); // the load stepped frames
    ASSERT_EQ(Get<QentroDailyRewardBlueprint>()->Count(), 7u);
    auto daily = Get<QentroDailyRewardController>();
    EXPECT_FALSE(daily->CanClaimReward());
    Check();
    EXPECT_EQ(Statuses(), (std::vector<S>{S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked}));
    EXPECT_EQ(Get<QentroDailyRewardData>()->LastRewardedDate, engine::DateTime::Now());
    EXPECT_EQ(daily->GetCurrentDayIndex(), 0);

    const int before = Coins();
    Claim();
    EXPECT_EQ(daily->GetDateRewardStatus(1), S::Claimed);
    EXPECT_EQ(Coins(), before + CoinsOf({1})) << "a day without a view pays without animation";

    At(23h + 59min);
    Check();
    EXPECT_EQ(daily->GetDateRewardStatus(2), S::Locked);
    At(24h);
    Check();
    EXPECT_EQ(daily->GetDateRewardStatus(2), S::Unlocked);
    // Not claimed: the next day unlocks too, and one claim pays both.
    At(48h);
    Check();
    EXPECT_TRUE(daily->CanClaimReward());
    EXPECT_EQ(daily->GetCurrentDayIndex(), 2);
    const int beforeTwo = Coins();
    Claim();
    EXPECT_EQ(Coins(), beforeTwo + CoinsOf({2, 3}));
    // Days missed while away are not granted: one per check.
    At(24h * 10);
    Check();
    EXPECT_EQ(Statuses(), (std::vector<S>{S::Claimed, S::Claimed, S::Claimed, S::Unlocked, S::Locked, S::Locked, S::Locked}));
    for (int day = 5; day <= 7; ++day) {
        At(24h * (6 + day));
        Check();
    }
    Claim();
    EXPECT_EQ(daily->GetCurrentDayIndex(), 6);
    EXPECT_EQ(Statuses(), std::vector<S>(7, S::Claimed));
    At(24h * 13 + 10h);
    Check();
    EXPECT_EQ(Statuses(), std::vector<S>(7, S::Claimed)) << "only ten hours after the last advance";
    At(24h * 14);
    Check();
    EXPECT_EQ(Statuses(), (std::vector<S>{S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked}));
}

TEST_F(DailyRewardControllerTests, TheCycleAndTheFirstOpeningSurviveARestart) {
    Start();
    At(0h);
    Check();
    const engine::DateTime firstOpened = Get<QentroDailyRewardController>()->GetFirstTimeOpenedDate();
    SaveAll();
    At(5 * 24h);
    Restart();
    EXPECT_EQ(Get<QentroDailyRewardController>()->GetFirstTimeOpenedDate(), firstOpened);
    EXPECT_EQ(Get<QentroDailyRewardController>()->GetDateRewardStatus(1), S::Unlocked);
    Get<QentroDailyRewardController>()->UnlockDailyReward(3);
    EXPECT_EQ(Get<QentroDailyRewardController>()->GetCurrentDayIndex(), 0) << "day 2 is still Locked";
}

TEST_F(DailyRewardControllerTests, ADayTheStoredCycleDoesNotHoldReadsLockedAndUnlockingTakesItIn) {
    Start();
    auto daily = Get<QentroDailyRewardController>();
    ASSERT_TRUE(Statuses().empty()) << "no check ran yet";
    EXPECT_EQ(daily->GetDateRewardStatus(1), S::Locked);
    EXPECT_EQ(daily->GetDateRewardStatus(0), S::Locked);
    daily->UnlockDailyReward(2);
    EXPECT_EQ(Statuses(), (std::vector<S>{S::Locked, S::Unlocked}));
    EXPECT_TRUE(daily->CanClaimReward());
    EXPECT_THROW(daily->UnlockDailyReward(0), engine::ArgumentOutOfRangeException);
}

constexpr const char* kDailyHeader = "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n";

TEST_F(DailyRewardControllerTests, AnEmptyTableLogsAndHasNoCycle) {
    ReplaceTable("QentroDailyReward", kDailyHeader);
    Start();
    Check();
    EXPECT_TRUE(Statuses().empty());
    EXPECT_FALSE(Get<QentroDailyRewardController>()->CanClaimReward());
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Warning, "the daily-reward table has no rows"), 1u);
}

TEST_F(DailyRewardControllerTests, AFailedRewardIsLoggedAndTheDayIsClaimedOnceItsOtherRewardsArePaid) {
    ReplaceTable("QentroDailyReward", std::string(kDailyHeader) +
                                          "1,,Gem,5,,,,false,true\n"
                                          ",,Coin,70,,,,false,true\n"
                                          "2,,Coin,10,,,,false,true\n");
    Start();
    At(0h);
    Check();
    const int coins = Coins();
    Claim();
    EXPECT_EQ(Coins(), coins + 70);
    EXPECT_EQ(Get<QentroDailyRewardController>()->GetDateRewardStatus(1), S::Claimed);
    EXPECT_EQ(runtime.Log().Count("Need to implemented!!!"), 1u);
}

} // namespace
} // namespace game_template
