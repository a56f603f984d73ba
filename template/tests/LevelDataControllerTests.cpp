/*
 * Tests the level controller: starting, passing, losing and selecting levels, the play time it
 * reports, and what of this is stored. Listen writes each level signal to `heard` together with
 * the profile data as it stands at that moment, which shows which updates come before a signal and
 * which after. SetUtc moves the clock from which play time is computed. Start has to run before
 * Listen and before the controller is fetched.
 */
#include "foundation/signals/SignalBus.h"
#include "platform/prefs/PreferenceStore.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/signals/LevelEndedSignal.h"
#include "template/signals/LevelStartedSignal.h"
#include "template/tables/QentroLevelBlueprint.h"
#include "template/tests/ProfileFixture.h"

#include <chrono>
#include <string>
#include <vector>

namespace game_template {
namespace {

using namespace std::chrono_literals;
using Status = LevelData::Status;

class LevelDataControllerTests : public testing::ProfileFixture {
protected:
    // Every level signal, with what a listener sees of the data while it runs.
    void Listen() {
        auto bus = Get<foundation::SignalBus>();
        subscriptions.push_back(bus->SubscribeScoped<LevelStartedSignal>(
            foundation::SignalBus::Callback<LevelStartedSignal>([this](const LevelStartedSignal& signal) {
                heard.push_back("started " + std::to_string(signal.Level));
            })));
        subscriptions.push_back(bus->SubscribeScoped<LevelEndedSignal>(
            foundation::SignalBus::Callback<LevelEndedSignal>([this](const LevelEndedSignal& signal) {
                // Fetched and read inside the callback, so the text shows the data at the time of
                // the signal and not its state after the call has finished.
                auto data = Get<QentroUserLevelData>();
                // The level's record must already exist when the signal fires; every field printed
                // below is read from it.
                const auto& record = data->LevelToLevelData.At(signal.Level);
                heard.push_back("ended " + std::to_string(signal.Level) + (signal.IsWin ? " win" : " loss") + " time " +
                                std::to_string(signal.Time) + " status " +
                                std::to_string(static_cast<int>(record->LevelStatus)) + " wins " +
                                std::to_string(record->WinCount) + " losses " + std::to_string(record->LoseCount) +
                                " current " + std::to_string(data->CurrentLevel) +
                                (signal.CurrentIdToValue ? " values" : ""));
            })));
    }
    void SetUtc(std::chrono::system_clock::time_point at) { runtime.SetUtcNow(at); }

    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> heard;
    // A fixed base time, so expected durations follow from the offsets alone.
    const std::chrono::system_clock::time_point noon = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 12h;
};

TEST_F(LevelDataControllerTests, AFreshProfileStartsAtLevelOneWithNothingPassed) {
    Start();
    auto levels = Get<QentroLevelDataController>();
    EXPECT_EQ(levels->MaxLevel(), 0);
    // This read has a side effect: it creates the record of level 1, which the lookup below needs.
    EXPECT_EQ(levels->CurrentLevel(), 1);
    const auto record = Get<QentroUserLevelData>()->LevelToLevelData.At(1);
    EXPECT_EQ(record->LevelStatus, Status::Locked) << "reading the current level made its record";
    EXPECT_EQ(levels->UnlockedFeature(), QentroItemData::UnlockType::Default);
}

TEST_F(LevelDataControllerTests, PassingAndLosingFireInOrderCountAndSaveWhileTheStatusOfALossStays) {
    Start();
    Listen();
    auto levels = Get<QentroLevelDataController>();
    // The fractions are chosen for the rounding: 42.1 - 0.9 = 41.2 s is reported as 41. Dropping
    // the fractions before subtracting would give 42.
    SetUtc(noon + 900ms);
    levels->PlayCurrentLevel();
    SetUtc(noon + 42s + 100ms);
    levels->PassCurrentLevel();
    // Read without a SaveAll, so passing must have saved by itself. CurrentLevel is already 2, but
    // there is no record for level 2 yet, as nothing has read it so far.
    EXPECT_EQ(Stored("LD-QentroUserLevelData"),
              R"({"UnlockedFeature":318,"CurrentLevel":2,"LevelToLevelData":{"1":{"Level":1,"LevelStatus":1,)"
              R"("StarCount":0,"LoseCount":0,"WinCount":1}},"LastUnlockRewardLevel":0})")
        << "saved by the win";

    // Level 2 was never started in this run: it reports no play time.
    levels->LoseCurrentLevel();
    levels->PlayCurrentLevel();
    SetUtc(noon + 50s);
    levels->LoseCurrentLevel();
    // At a win, status and win count are already updated but the current level still reads 1. At a
    // loss the count is still the old one: the first loss shows 0, the second 1. The last time
    // runs from the start at 42.1 s to 50 s, so 7.9 is reported as 7.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "started 1",
                         "ended 1 win time 41 status 1 wins 1 losses 0 current 1",
                         "ended 2 loss time 0 status 0 wins 0 losses 0 current 2",
                         "started 2",
                         "ended 2 loss time 7 status 0 wins 0 losses 1 current 2",
                     }));
    // A loss doesn't move on to another level.
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_EQ(levels->TotalLose(), 2);
    EXPECT_EQ(levels->MaxLevel(), 1);
    // The stored count is 2 although the last signal showed 1, so the loss is counted after the
    // signal and before the save.
    EXPECT_NE(Stored("LD-QentroUserLevelData").find(R"("2":{"Level":2,"LevelStatus":0,"StarCount":0,"LoseCount":2)"),
              std::string::npos)
        << "saved by the loss: " << Stored("LD-QentroUserLevelData");
}

TEST_F(LevelDataControllerTests, AClockSetBackGivesNoPlayTimeRatherThanANegativeOne) {
    Start();
    Listen();
    auto levels = Get<QentroLevelDataController>();
    SetUtc(noon);
    levels->PlayCurrentLevel();
    // The difference is minus 3600 seconds, which must be reported as 0.
    SetUtc(noon - 1h);
    levels->LoseCurrentLevel();
    // Stops the test before heard[1] is read from a list that is too short.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], "ended 1 loss time 0 status 0 wins 0 losses 0 current 1");
}

TEST_F(LevelDataControllerTests, ASelectedLevelIsWonWhateverHappenedBeforeIt) {
    Start();
    auto levels = Get<QentroLevelDataController>();
    // Jumps over levels 1 to 6, none of which has been passed. The next check finds the new level
    // in the store, so selecting saves without a further call.
    levels->SelectLevel(7);
    EXPECT_NE(Stored("LD-QentroUserLevelData").find(R"("CurrentLevel":7)"), std::string::npos);
    levels->PassCurrentLevel();
    auto data = Get<QentroUserLevelData>();
    EXPECT_EQ(data->LevelToLevelData.At(7)->LevelStatus, Status::Passed);
    EXPECT_EQ(levels->CurrentLevel(), 8);
    // The highest passed level, not the number of passed levels, which is 1 here.
    EXPECT_EQ(levels->MaxLevel(), 7);
}

TEST_F(LevelDataControllerTests, EveryLevelOfTheTableGetsARecordAndAnUnsavedFeatureIsLostOnRestart) {
    Start();
    {
        auto levels = Get<QentroLevelDataController>();
        const auto all = levels->GetAllLevels();
        const auto table = Get<QentroLevelBlueprint>();
        // With a single level in the table, the record of the current level alone might satisfy
        // the checks below.
        ASSERT_GT(table->Count(), 1u);
        ASSERT_EQ(all.size(), table->Count());
        // GetAllLevels adds the missing records to the profile while collecting them.
        EXPECT_EQ(Get<QentroUserLevelData>()->LevelToLevelData.Count(), table->Count());
        EXPECT_EQ(all.front()->Level, table->begin()->second.Level);
        // The records just created don't count as passed.
        EXPECT_EQ(levels->MaxLevel(), 0);

        levels->UnlockFeature(QentroItemData::UnlockType::Shard);
        // The new feature is added as a bit to the default value 318, so nothing unlocked earlier
        // is lost: 318 | 512 = 830.
        EXPECT_EQ(static_cast<int>(levels->UnlockedFeature()), 318 | 512);
    } // what holds the store goes before the restart
    // No save comes before this, so the feature lived only in memory and the default returns.
    Restart();
    EXPECT_EQ(Get<QentroLevelDataController>()->UnlockedFeature(), QentroItemData::UnlockType::Default);
}

TEST_F(LevelDataControllerTests, AnOlderStoredProfileReadsTheMissingMembersAtTheirDefaults) {
    {
        auto store = platform::PreferenceStore::Default();
        // Stored before Start, so that the profile is loaded from it. UnlockedFeature,
        // CurrentLevel and the counters are left out.
        store->SetString("LD-QentroUserLevelData",
                         R"({"LevelToLevelData":{"1":{"Level":1,"LevelStatus":1},"12":{"Level":12,"LevelStatus":2}}})");
        store->Save();
    }
    Start();
    auto data = Get<QentroUserLevelData>();
    EXPECT_EQ(data->UnlockedFeature, QentroItemData::UnlockType::Default);
    EXPECT_EQ(data->CurrentLevel, 1);
    ASSERT_TRUE(data->LevelToLevelData.ContainsKey(12));
    EXPECT_EQ(data->LevelToLevelData.At(12)->LevelStatus, Status::Skipped);
    // Level 12 is skipped, not passed, so it doesn't raise the maximum above level 1.
    EXPECT_EQ(Get<QentroLevelDataController>()->MaxLevel(), 1);
    // Unlike reading the current level, setting a status doesn't create a missing record. It
    // throws, and the check below makes sure no half-made entry remains.
    EXPECT_THROW(data->SetLevelStatusByLevel(5, Status::Passed), engine::KeyNotFoundException);
    EXPECT_FALSE(data->LevelToLevelData.ContainsKey(5));
}

} // namespace
} // namespace game_template
