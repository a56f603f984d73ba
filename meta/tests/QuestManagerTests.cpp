/*
 * Runs the quest manager over small tables and follows quests from shown to collected.
 * StartWithTable fixes the clock and loads the table, SwitchQuestsOn creates the controllers from
 * the table and stored progress, and Tick then evaluates conditions and resets. Stored progress
 * therefore has to be planted between the first two calls, and time moves on when a test sets it.
 * In the status numbers used below, 2 is Shown, 3 NotCompleted, 7 NotCollected and 15 All, each
 * holding the bits of the one before.
 */
#include "foundation/signals/SignalBus.h"
#include "meta/quest/QuestStatusChangedSignal.h"
#include "meta/tests/QuestFixture.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

// Eleven columns, so a row needs ten commas outside quotes. Cells holding JSON are quoted and
// their inner quotes doubled, as CSV demands.
constexpr const char* Header =
    "Id,Name,Description,Image,Tags,Rewards,StartConditions,ShowConditions,CompleteConditions,ResetConditions,Target\n";

class QuestManagerTests : public testing::QuestFixture {
protected:
    // Throws for an id without a controller, so a quest that failed at creation cannot be queried
    // through it.
    QuestStatus StatusOf(const std::string& id) { return manager->GetController(id)->Progress->Status; }
    int Coins() { return Get<game_template::QentroInventoryDataController>()->GetCurrencyValue("Coin"); }

    // Hides the inherited screen manager of the same name, which the screen tests use.
    std::shared_ptr<QentroQuestManager> manager;
};

TEST_F(QuestManagerTests, ANewQuestWithoutConditionsIsCompletedInTheFirstTick) {
    StartWithTable();
    manager = SwitchQuestsOn();
    // Start and show rules are already applied at creation: "free" has none and is running, while
    // "level" is visible but its start condition is unmet. Completion waits for the first tick.
    EXPECT_EQ(StatusOf("free"), QuestStatus::NotCompleted);
    EXPECT_EQ(StatusOf("level"), QuestStatus::Shown);
    manager->Tick();
    EXPECT_EQ(StatusOf("free"), QuestStatus::NotCollected);
    EXPECT_EQ(StatusOf("timed"), QuestStatus::NotCollected);
    EXPECT_EQ(StatusOf("coins"), QuestStatus::NotCompleted);
    EXPECT_EQ(manager->GetAllControllers().size(), 8u);
    EXPECT_THROW(manager->GetController("nope"), engine::KeyNotFoundException);
}

TEST_F(QuestManagerTests, StartShowAndCompleteInOneTickFireThreeSignals) {
    StartWithTable(std::string(Header) +
                   R"(timed,Timed,,,Daily,"Currency:{""Id"":""Coin"",""Value"":1}","AfterTime:{""Begin"":""2020-01-01T00:00:00Z""}","AfterTime:{""Begin"":""2020-01-01T00:00:00Z""}",,,)"
                   "\n");
    manager = SwitchQuestsOn();
    std::vector<QuestStatus> seen;
    // The callback reads the live status, not a value stored in the signal. Three different values
    // prove that a signal is delivered at its own step; if delivery waited for the end of the
    // tick, all three would read NotCollected.
    auto subscription = quests->Container()->Resolve<foundation::SignalBus>()->SubscribeScoped<QuestStatusChangedSignal>(
        foundation::SignalBus::Callback<QuestStatusChangedSignal>([&](const QuestStatusChangedSignal& signal) {
            seen.push_back(signal.QuestController()->Progress->Status);
        }));
    manager->Tick();
    EXPECT_EQ(seen, (std::vector<QuestStatus>{QuestStatus::Started, QuestStatus::NotCompleted, QuestStatus::NotCollected}));
}

TEST_F(QuestManagerTests, CollectingPaysEveryRewardOnlyWhileWaitingForIt) {
    StartWithTable();
    manager = SwitchQuestsOn();
    const int before = Coins();
    // Collecting a quest that is still running is a harmless no-op that completes at once, not an
    // error.
    manager->GetController("coins")->CollectReward().GetResult(); // 3: nothing
    EXPECT_EQ(Coins(), before);
    manager->Tick();
    auto monthly = manager->GetController("monthly");
    auto collect = monthly->CollectReward();
    ASSERT_TRUE(runtime.RunUntil([&] { return collect.IsCompleted(); }));
    collect.GetResult();
    EXPECT_EQ(monthly->Progress->Status, QuestStatus::All);
    // 85 is the sum of the quest's two rewards.
    EXPECT_EQ(Coins(), before + 85);
    monthly->CollectReward().GetResult(); // 15: nothing more
    EXPECT_EQ(Coins(), before + 85);
}

TEST_F(QuestManagerTests, AnUnknownRewardIsLoggedAndTheQuestStaysToCollect) {
    StartWithTable(std::string(Header) + R"(odd,Odd,,,Daily,"Currency:{""Id"":""Gems"",""Value"":1}",,,,,)" "\n");
    manager = SwitchQuestsOn();
    manager->Tick();
    testkit::LogCapture log;
    manager->GetController("odd")->CollectReward().GetResult();
    // The failure is swallowed into the log, so GetResult does not throw, and the status stays at
    // 7 so the player can try again.
    EXPECT_EQ(StatusOf("odd"), QuestStatus::NotCollected);
    EXPECT_TRUE(log.Contains("Gems"));
}

TEST_F(QuestManagerTests, ResetRulesKeepThePlaceAndDiscardTheProgress) {
    StartWithTable();
    manager = SwitchQuestsOn();
    manager->Tick();
    // "coins" (3, NewDay reset) collects 60 of 100; "weekly" waits at 7; "monthly" is collected.
    Get<game_template::QentroInventoryDataController>()->AddCurrency(60, "Coin").GetResult();
    manager->GetController("monthly")->CollectReward().GetResult();
    // Holding the old controllers keeps them alive, so a new one cannot reuse their address and
    // make the pointer comparisons lie.
    const auto oldCoins = manager->GetController("coins");
    const auto oldWeekly = manager->GetController("weekly");

    runtime.SetUtcNow(engine::DateTime(2025, 2, 2, 0, 0, 0, engine::DateTimeKind::Utc).ToTimePoint()); // a later Sunday, month
    manager->Tick();
    EXPECT_NE(manager->GetController("coins"), oldCoins);
    EXPECT_EQ(manager->GetController("weekly"), oldWeekly); // 7 never resets
    EXPECT_EQ(StatusOf("weekly"), QuestStatus::NotCollected);
    EXPECT_EQ(StatusOf("monthly"), QuestStatus::NotCollected); // 15 reset and completed again
    const auto& handlers = manager->GetController("coins")->GetCompleteProgressHandlers();
    ASSERT_EQ(handlers.size(), 1u);
    // The new controller counts from zero, although coins were added before the reset.
    EXPECT_EQ(handlers[0]->CurrentProgress(), 0.0f);
    // A replaced controller must take its predecessor's slot, or the order would drift from the
    // table's.
    std::vector<std::string> ids;
    for (const auto& controller : manager->GetAllControllers()) ids.push_back(controller->Record.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"free", "coins", "level", "counted", "ads", "timed", "weekly", "monthly"}));
}

TEST_F(QuestManagerTests, AFailingQuestIsLoggedAndTheOthersGoOn) {
    // "early" names a quest of a later row at creation: it fails, the rest are made and tick.
    StartWithTable(std::string(Header) +
                   R"(early,Early,,,Daily,"Currency:{""Id"":""Coin"",""Value"":1}",,,"CompleteQuest:{""QuestId"":""late""}",,)" "\n"
                   R"(late,Late,,,Daily,"Currency:{""Id"":""Coin"",""Value"":1}",,,,,)" "\n");
    // Capture starts before SwitchQuestsOn because the failure is logged while controllers are
    // being created. A quest can refer to earlier rows, whose controllers already exist.
    testkit::LogCapture log;
    manager = SwitchQuestsOn();
    EXPECT_TRUE(log.Contains("early"));
    EXPECT_THROW(manager->GetController("early"), engine::KeyNotFoundException);
    manager->Tick();
    EXPECT_EQ(StatusOf("late"), QuestStatus::NotCollected);
}

TEST_F(QuestManagerTests, StoredProgressOfAnotherShapeIsRemade) {
    StartWithTable();
    auto stale = std::make_shared<QentroQuestProgress::Quest>();
    stale->Status = QuestStatus::NotCompleted; // no progress for its one complete condition
    progress->Storage.Add("coins", stale);
    testkit::LogCapture log;
    manager = SwitchQuestsOn();
    EXPECT_TRUE(log.Contains("coins"));
    // The record is replaced, not patched: zero stored entries do not match the quest's one
    // complete condition.
    EXPECT_NE(progress->Storage.At("coins"), stale);
    EXPECT_EQ(progress->Storage.At("coins")->CompleteProgress.size(), 1u);
    EXPECT_EQ(manager->GetAllControllers().size(), 8u);
}

} // namespace
} // namespace meta
