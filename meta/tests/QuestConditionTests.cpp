/*
 * Checks quest conditions through the handlers that measure their progress. A condition makes its
 * own progress object, a handler is given both and initialized, and the test then changes the
 * clock, the coins, the level, the ad count or a quest's status and reads CurrentProgress again.
 * Most tests go through Started; two put the handler together themselves, one to leave out
 * Initialize and one to use a bus with a signal of its own.
 */
#include "foundation/di/IDependencyContainer.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "meta/quest/QuestStatusChangedSignal.h"
#include "meta/quest/conditions/BaseSignalCountCondition.h"
#include "meta/quest/conditions/CollectCurrencyCondition.h"
#include "meta/quest/conditions/CompleteQuestCountCondition.h"
#include "meta/quest/conditions/InTimeRangeCondition.h"
#include "meta/quest/conditions/NewDayCondition.h"
#include "meta/quest/conditions/NewMonthCondition.h"
#include "meta/quest/conditions/NewWeekCondition.h"
#include "meta/quest/conditions/ReachLevelCondition.h"
#include "meta/quest/conditions/WatchAdCountCondition.h"
#include "template/data/QentroAdsData.h"
#include "meta/tests/QuestFixture.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

class QuestConditionTests : public testing::QuestFixture {
protected:
    void SetUp() override {
        // The table must be in place before the quests that are read from it are switched on.
        StartWithTable();
        SwitchQuestsOn();
    }
    // A started handler of the condition, made as the controller makes it.
    template <class TCondition>
    std::shared_ptr<ICondition::IProgress::IHandler> Started(std::shared_ptr<TCondition> condition) {
        auto progress = condition->SetupProgress();
        auto container = quests->Container()->Resolve<foundation::IDependencyContainer>();
        // The progress names its handler's type at run time, so no test has to spell it out. The
        // container creates the object with its dependencies, and Upcast, given the same type key,
        // turns the result into the interface.
        const engine::TypeKey type = progress->HandlerType();
        auto handler = engine::TypeRegistry::Global().Upcast<ICondition::IProgress::IHandler>(container->Instantiate(type), type);
        handler->SetCondition(condition);
        handler->SetProgress(progress);
        // Initialize comes last because it starts the measuring and needs the condition and the
        // progress already set.
        handler->Initialize();
        return handler;
    }
    void SetNow(const DateTime& now) { runtime.SetUtcNow(now.ToTimePoint()); }
};

// One reading of the clock: the handler starts at `start`, is read at `now`, and gives 1 if a new
// day, week or month has begun in between, otherwise 0.
struct CalendarCase {
    const char* kind;
    DateTime start;
    DateTime now;
    float expected;
};

TEST_F(QuestConditionTests, CalendarConditionsFollowTheUtcClock) {
    // The cases sit close to the boundaries. One minute across midnight is a new day, while almost
    // 24 hours within one date are not; a week begins on Sunday. From December to January the
    // month number falls from 12 to 1 and must still count as new.
    const std::vector<CalendarCase> cases = {
        {"NewDay", DateTime(2025, 1, 15, 23, 59, 0, DateTimeKind::Utc), DateTime(2025, 1, 16, 0, 0, 0, DateTimeKind::Utc), 1},
        {"NewDay", DateTime(2025, 1, 15, 0, 0, 0, DateTimeKind::Utc), DateTime(2025, 1, 15, 23, 59, 59, DateTimeKind::Utc), 0},
        {"NewWeek", DateTime(2025, 1, 18, 12, 0, 0, DateTimeKind::Utc), DateTime(2025, 1, 19, 0, 0, 0, DateTimeKind::Utc), 1}, // Sat -> Sun
        {"NewWeek", DateTime(2025, 1, 19, 0, 0, 0, DateTimeKind::Utc), DateTime(2025, 1, 25, 23, 0, 0, DateTimeKind::Utc), 0}, // Sun -> Sat
        {"NewMonth", DateTime(2025, 1, 31, 12, 0, 0, DateTimeKind::Utc), DateTime(2025, 2, 1, 0, 0, 0, DateTimeKind::Utc), 1},
        {"NewMonth", DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2025, 1, 31, 23, 0, 0, DateTimeKind::Utc), 0},
        {"NewMonth", DateTime(2025, 12, 5, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), 1},
    };
    for (const CalendarCase& c : cases) {
        // The clock is set before the handler is started, because the start time is taken from it.
        SetNow(c.start);
        std::shared_ptr<ICondition::IProgress::IHandler> handler;
        if (std::string(c.kind) == "NewDay") handler = Started(std::make_shared<NewDayCondition>());
        if (std::string(c.kind) == "NewWeek") handler = Started(std::make_shared<NewWeekCondition>());
        if (std::string(c.kind) == "NewMonth") handler = Started(std::make_shared<NewMonthCondition>());
        // Read at its own start time, a handler must report nothing yet, which shows that the
        // later 1 comes from the change of clock.
        EXPECT_EQ(handler->CurrentProgress(), 0.0f) << c.kind;
        SetNow(c.now);
        EXPECT_EQ(handler->CurrentProgress(), c.expected) << c.kind << " " << c.start.ToIsoString() << " -> " << c.now.ToIsoString();
    }
}

TEST_F(QuestConditionTests, ACalendarProgressReadBeforeItsStartFails) {
    auto condition = std::make_shared<NewDayCondition>();
    auto container = quests->Container()->Resolve<foundation::IDependencyContainer>();
    // Built by hand, with condition and progress set but Initialize left out, so there is no start
    // time to compare with.
    auto handler = std::static_pointer_cast<NewDayCondition::Progress::Handler>(
        container->Instantiate(engine::TypeKey::Of<NewDayCondition::Progress::Handler>()));
    handler->SetCondition(condition);
    handler->SetProgress(condition->SetupProgress());
    EXPECT_THROW(handler->CurrentProgress(), engine::InvalidOperationException);
}

TEST_F(QuestConditionTests, InTimeRangeIsStrictAtBothEnds) {
    auto range = std::make_shared<InTimeRangeCondition>();
    range->Begin = DateTime(2025, 3, 1, 0, 0, 0, DateTimeKind::Utc);
    range->End = DateTime(2025, 3, 2, 0, 0, 0, DateTimeKind::Utc);
    // The one handler is read at three times and goes from 0 to 1 and back to 0, so the progress
    // follows the clock and does not stay at 1 once reached.
    auto handler = Started(range);
    SetNow(range->Begin);
    EXPECT_EQ(handler->CurrentProgress(), 0.0f);
    SetNow(range->Begin.AddSeconds(1));
    EXPECT_EQ(handler->CurrentProgress(), 1.0f);
    SetNow(range->End);
    EXPECT_EQ(handler->CurrentProgress(), 0.0f);
}

TEST_F(QuestConditionTests, CollectCurrencyCountsSpendingToo) {
    auto collect = std::make_shared<CollectCurrencyCondition>();
    collect->CurrencyId = "Coin";
    collect->Count = 100;
    auto handler = Started(collect);
    auto inventory = Get<game_template::QentroInventoryDataController>();
    // 150 coins in and 80 out leave a progress of 70, below the goal of 100, although more than
    // 100 were collected along the way.
    inventory->AddCurrency(150, "Coin").GetResult();
    ASSERT_TRUE(inventory->PayCurrency(80, "Coin"));
    EXPECT_EQ(handler->CurrentProgress(), 70.0f);
    EXPECT_LT(handler->CurrentProgress(), handler->MaxProgress());
    // After Dispose the handler no longer follows the balance: another 100 coins leave the
    // progress at 70 instead of 170.
    handler->Dispose();
    inventory->AddCurrency(100, "Coin").GetResult();
    EXPECT_EQ(handler->CurrentProgress(), 70.0f);
}

TEST_F(QuestConditionTests, ReachLevelIsMetAtTheLevel) {
    auto reach = std::make_shared<ReachLevelCondition>();
    reach->Level = 5;
    auto handler = Started(reach);
    auto levels = Get<game_template::QentroLevelDataController>();
    // The progress is a yes or no, not the level itself: level 4 of 5 gives 0 and level 5 gives 1.
    levels->SelectLevel(4);
    EXPECT_EQ(handler->CurrentProgress(), 0.0f);
    levels->SelectLevel(5);
    EXPECT_EQ(handler->CurrentProgress(), 1.0f);
}

TEST_F(QuestConditionTests, WatchAdCountCountsFromItsFirstStart) {
    auto ads = Get<game_template::QentroAdsData>();
    // The ten ads watched before the start are the base line. At 12 the progress is 2 of 3, and at
    // 13 it is 3, which meets the goal.
    ads->WatchedRewardedAds = 10;
    auto watch = std::make_shared<WatchAdCountCondition>();
    watch->Count = 3;
    auto handler = Started(watch);
    ads->WatchedRewardedAds = 12;
    EXPECT_LT(handler->CurrentProgress(), handler->MaxProgress());
    ads->WatchedRewardedAds = 13;
    EXPECT_EQ(handler->CurrentProgress(), handler->MaxProgress());
}

TEST_F(QuestConditionTests, CompleteQuestCountCountsQuestsAtSevenWithTheTagWhenGiven) {
    auto any = std::make_shared<CompleteQuestCountCondition>();
    any->Count = 2;
    auto chest = std::make_shared<CompleteQuestCountCondition>();
    chest->Tag = "Chest";
    chest->Count = 2;
    // Both handlers are started before the tick, so they are already counting when the quests
    // change status.
    auto anyHandler = Started(any);
    auto chestHandler = Started(chest);
    auto manager = quests->Container()->Resolve<QentroQuestManager>();
    manager->Tick(); // free, timed, weekly, monthly reach 7, untagged "Chest"
    EXPECT_EQ(anyHandler->CurrentProgress(), 4.0f);
    EXPECT_EQ(chestHandler->CurrentProgress(), 0.0f);

    auto bus = quests->Container()->Resolve<foundation::SignalBus>();
    auto counted = manager->GetController("counted"); // Daily;Chest
    // The test writes the status directly, so it also has to fire the signal that tells the
    // handlers.
    counted->Progress->Status = QuestStatus::NotCollected;
    bus->Fire(QuestStatusChangedSignal(counted));
    counted->Progress->Status = QuestStatus::All; // not exactly 7: not counted
    bus->Fire(QuestStatusChangedSignal(counted));
    // Of the two signals for the same quest only the first counts, so the tagged count goes from 0
    // to 1 and the untagged one from 4 to 5.
    EXPECT_EQ(chestHandler->CurrentProgress(), 1.0f);
    EXPECT_EQ(anyHandler->CurrentProgress(), 5.0f);
}

} // namespace
} // namespace meta

namespace meta {
namespace {

// An empty signal known only to this test, so nothing else can fire it and disturb the count.
struct PingSignal {};
// Everything, including the nested Progress and Handler used below, comes from the base; naming
// the signal type is all a new counting condition needs.
struct PingCountCondition : BaseSignalCountCondition<PingSignal> {};

TEST_F(QuestConditionTests, ASignalCountCountsEverySignalWhileStarted) {
    // The signal is declared in a scope made for this test, and the bus is taken from that scope.
    auto scope = foundation::SceneScope::Load<testkit::TestSceneScope>(
        project, [](engine::di::ContainerBuilder& builder) { foundation::SignalBusInstaller::DeclareSignal<PingSignal>(builder); });
    auto bus = scope->Container()->Resolve<foundation::SignalBus>();
    auto condition = std::make_shared<PingCountCondition>();
    condition->Count = 2;
    // The handler is given that bus directly, since Started would create it from the quest scope's
    // container.
    PingCountCondition::Progress::Handler handler(bus);
    handler.SetCondition(condition);
    handler.SetProgress(condition->SetupProgress());
    handler.Initialize();
    bus->Fire<PingSignal>();
    bus->Fire<PingSignal>();
    EXPECT_EQ(handler.CurrentProgress(), handler.MaxProgress());
    handler.Dispose();
    // The third signal arrives after Dispose and must leave the count at 2.
    bus->Fire<PingSignal>();
    EXPECT_EQ(handler.CurrentProgress(), 2.0f);
    scope->Unload();
}

} // namespace
} // namespace meta
