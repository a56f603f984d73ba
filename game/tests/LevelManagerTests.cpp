/*
 * Checks how level numbers are turned into table rows and how levels are loaded, replaced and
 * abandoned. Each test calls Build and then FillLevelTable before it asks for a level. The mapping
 * tests go through Rows, which turns a level number into a loop and the loop into a row. The
 * loading tests start a task, run game frames until it completes, and then inspect the live object
 * and controller that the level manager exposes.
 */
#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/TypeRegistry.h"
#include "game/controllers/BaseGameplayController.h"
#include "testkit/GameFlowFixture.h"
#include "template/signals/LevelStartedSignal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace game {
namespace {

// A controller whose model set-up waits a second of game time, as a level's opening might.
class WaitingController : public BaseGameplayController {
public:
    // The token is cancelled when this object is destroyed, and the wait then ends by throwing, so
    // neither the count nor the base set-up is reached. Counting after the wait is what lets a
    // test tell a resumed set-up from an abandoned one.
    engine::Task<void> SetupModel(bool isUsingBothGender) override {
        co_await engine::Delay(std::chrono::seconds(1), GetCancellationTokenOnDestroy());
        ++Resumed();
        co_await BaseGameplayController::SetupModel(isUsingBothGender);
    }
    // Returns a reference so that the same call serves to count, to reset and to read. The count
    // belongs to the class, not to an instance, and so can still be read after the controller is
    // destroyed.
    static int& Resumed() {
        static int count = 0;
        return count;
    }

private:
    BOOST_DESCRIBE_CLASS(WaitingController, (BaseGameplayController), (), (), ())
};

class LevelManagerTests : public testkit::GameFlowFixture {
protected:
    // The controller must be registered before a template naming it is instantiated, hence here
    // and not in a test body. The count is static and outlives a test, so it goes back to zero for
    // every new fixture.
    LevelManagerTests() {
        engine::content::RegisterComponent<WaitingController>(engine::TypeRegistry::Global().Module("gametests"),
                                                              "WaitingController", "Tests.WaitingController")
            .Base<BaseGameplayController>();
        engine::di::Injectable<WaitingController>();
        WaitingController::Resumed() = 0;
    }

    // The row each level plays.
    std::vector<int> Rows(const std::vector<int>& levelNumbers) {
        std::vector<int> rows;
        // Two steps: the level number folds onto a loop, then the order maps that loop to a row.
        // With 33 rows and an order starting 2,1, level 34 becomes loop 1 and plays row 2.
        for (int level : levelNumbers) rows.push_back(levels->GetLevelFromRemote(levels->GetLevelLoop(level)));
        return rows;
    }
    // The text lists loops, and a loop's place in the list is the row it plays: in "2,1" loop 1
    // stands second and so plays row 2.
    void Order(const std::string& order) { Fetch({{"order_level_normal", order}}); }
    static std::string OrderOf(std::vector<int> loops) {
        std::string text;
        for (int loop : loops) text += (text.empty() ? "" : ",") + std::to_string(loop);
        return text;
    }
    static std::vector<int> OneTo(int n) {
        std::vector<int> loops;
        for (int i = 1; i <= n; ++i) loops.push_back(i);
        return loops;
    }
    // The closing semicolon is part of the search, so that asking for loop 3 does not also count a
    // warning about loop 33.
    std::size_t Reports(int loop) {
        return runtime.Log().Count(engine::LogSeverity::Warning, "for loop " + std::to_string(loop) + ";");
    }
};

TEST_F(LevelManagerTests, ALevelFoldsOntoTheTableAndTheOrderNamesTheRowEachLoopPlays) {
    Build();
    FillLevelTable(33, {"Levels/PlainLevel"});
    // The fold is ((level - 1) mod 33) + 1: 66 gives 65 mod 33 = 32 and so row 33, while 100 gives
    // 99 mod 33 = 0 and so row 1.
    EXPECT_EQ(Rows({1, 33, 34, 66, 67, 100}), (std::vector<int>{1, 33, 1, 33, 1, 1}));
    // Below 1 the remainder is still taken non-negative.
    EXPECT_EQ(Rows({0, -1, -33, -34}), (std::vector<int>{33, 32, 33, 32}));

    std::vector<int> swapped = OneTo(33);
    std::swap(swapped[0], swapped[1]);
    Order(OrderOf(swapped));
    EXPECT_EQ(Rows({1, 2, 3, 34, 35}), (std::vector<int>{2, 1, 3, 2, 1}));
    // A swap still places both loops on rows of the table, so neither falls back to its own row
    // and no warning is due.
    EXPECT_EQ(Reports(1) + Reports(2), 0u);

    SetCurrentLevel(35);
    // Level 35 folds onto loop 2, which the swapped order puts in first place, so both records are
    // those of row 1.
    EXPECT_EQ(levels->CurrentLevelRecord().Level, 1);
    EXPECT_EQ(levels->CurrentLevelLoopRecord().Level, 1);
}

TEST_F(LevelManagerTests, ALoopTheOrderDoesNotPlaceOnATableRowPlaysItsOwnRowReportedOnce) {
    Build();
    FillLevelTable(33, {"Levels/PlainLevel"});

    // 2 is named twice (its first place counts) and 3 not at all.
    std::vector<int> duplicated = OneTo(33);
    // Index 2 is the third place, so the list runs 1,2,2,4 and loop 3 has no place left.
    duplicated[2] = 2;
    Order(OrderOf(duplicated));
    EXPECT_EQ(Rows({2, 3, 3, 36}), (std::vector<int>{2, 3, 3, 3}));
    // Loop 3 was looked up three times, twice as level 3 and once as level 36, yet warned about
    // once.
    EXPECT_EQ(Reports(3), 1u);

    // Too short an order, and one that places loop 5 on a row beyond the table.
    Order("2,1");
    EXPECT_EQ(Rows({1, 2, 5, 5}), (std::vector<int>{2, 1, 5, 5}));
    EXPECT_EQ(Reports(5), 1u);
    std::vector<int> beyond = OneTo(33);
    // 99 takes over the fifth place and loop 5 moves to the end, place 34, one past the last of
    // the 33 rows.
    beyond[4] = 99;
    beyond.push_back(5);
    Order(OrderOf(beyond));
    EXPECT_EQ(Rows({5, 33}), (std::vector<int>{5, 33}));
    EXPECT_EQ(Reports(5), 2u) << "reported again for the new order";
    // Loop 3 was missing from "2,1" as well, but no level asked for it then. The warning comes
    // from a lookup, not from the arrival of an order.
    EXPECT_EQ(Reports(3), 1u);
}

// With no rows there is nothing to fold onto, and a remainder by zero is undefined in C++, so the
// lookup has to throw before it divides.
TEST_F(LevelManagerTests, WithoutLevelRowsNoLevelResolves) {
    Build();
    FillLevelTable(0, {"Levels/PlainLevel"});
    EXPECT_THROW(levels->GetLevelLoop(1), engine::InvalidOperationException);
    EXPECT_THROW(levels->CurrentLevelRecord(), engine::InvalidOperationException);
}

TEST_F(LevelManagerTests, TheFirstLoadStartsTheLevelInstantiatesItWithInjectionAndPreloadsTheNext) {
    Build();
    FillLevelTable(33, {"Levels/CoupleLevel", "Levels/PlainLevel"});
    std::vector<int> started;
    // The subscription is held in a local so that it lasts through the load. It is declared after
    // the vector its callback writes to, and is therefore released first.
    auto subscription = project->Resolve<foundation::SignalBus>()->SubscribeScoped<game_template::LevelStartedSignal>(
        foundation::SignalBus::Callback<game_template::LevelStartedSignal>(
            [&](const game_template::LevelStartedSignal& signal) { started.push_back(signal.Level); }));

    auto load = levels->LoadCurrentLevel();
    Await(load);
    EXPECT_EQ(started, std::vector<int>{1});
    ASSERT_TRUE(levels->CurrentLevelGameobject);
    EXPECT_EQ(levels->CurrentLevelGameobject->Name(), "CoupleLevel");
    EXPECT_TRUE(levels->CurrentLevelGameobject->ActiveInHierarchy());
    auto* controller = dynamic_cast<BaseGameplayController*>(levels->CurrentLevelController.Get());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetSceneObject(), levels->CurrentLevelGameobject.Get());
    // The preload of the next template is not part of the awaited load, so it gets two more frames
    // to finish.
    runtime.StepFrames(2);
    EXPECT_TRUE(IsLoaded("Levels/PlainLevel")) << "level 2's template";
}

TEST_F(LevelManagerTests, TheNextLoadDestroysTheLiveLevelAndKeepsItsTemplate) {
    Build();
    FillLevelTable(33, {"Levels/CoupleLevel", "Levels/PlainLevel"});
    auto first = levels->LoadCurrentLevel();
    Await(first);
    // These references turn false once their object is destroyed, which is what the checks below
    // rely on. They are copied before the second load because that load overwrites the manager's
    // own fields.
    const engine::Ref<engine::SceneObject> previous = levels->CurrentLevelGameobject;
    const engine::Ref<IBaseGameplayController> previousController = levels->CurrentLevelController;

    levelData->PassCurrentLevel();
    auto second = levels->LoadCurrentLevel();
    Await(second);
    EXPECT_FALSE(previous) << "destroyed";
    EXPECT_FALSE(previousController);
    ASSERT_TRUE(levels->CurrentLevelGameobject);
    EXPECT_EQ(levels->CurrentLevelGameobject->Name(), "PlainLevel");
    EXPECT_TRUE(IsLoaded("Levels/CoupleLevel")) << "nothing is released";
}

TEST_F(LevelManagerTests, TheLastRowPreloadsTheTemplateOfTheFirstLoop) {
    Build();
    FillLevelTable(33, {"Levels/PlainLevel"});
    auto& table = *project->Resolve<game_template::QentroLevelBlueprint>();
    // Row 1 gets a template no other row uses, so finding it loaded can only come from level 34
    // folding back onto loop 1.
    table.At(1).PrefabName = "Levels/FirstLevel";
    SetCurrentLevel(33);
    auto load = levels->LoadCurrentLevel();
    Await(load);
    EXPECT_EQ(levels->CurrentLevelGameobject->Name(), "PlainLevel");
    runtime.StepFrames(2);
    EXPECT_TRUE(IsLoaded("Levels/FirstLevel"));
    EXPECT_FALSE(IsLoaded("Levels/CoupleLevel")) << "a template nothing asked for";
}

TEST_F(LevelManagerTests, ATemplateWithoutAControllerFailsTheLoadAndLeavesNoLevel) {
    Build();
    FillLevelTable(2, {"Levels/NoController"});
    auto load = levels->LoadCurrentLevel();
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    try {
        // The task stores the exception and GetResult throws it again, so the failure line below
        // it is reached only if the load succeeded.
        load.GetResult();
        ADD_FAILURE() << "loaded a level without a controller";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "The level template 'Levels/NoController' has no level controller.");
    }
    EXPECT_FALSE(levels->CurrentLevelGameobject);
    // The failed instance is removed within the next frame. The search includes inactive objects,
    // so a leftover that was merely switched off would count too.
    runtime.Step();
    EXPECT_EQ(engine::Object::FindObjectOfType<engine::Transform>(true), inputObject->GetTransform())
        << "the instance is gone";
}

// The failure is kept in the task: the call itself returns normally, and the task ends as faulted
// with no level object set.
TEST_F(LevelManagerTests, AMissingTemplateFailsTheLoad) {
    Build();
    FillLevelTable(2, {"Levels/Absent"});
    auto load = levels->LoadCurrentLevel();
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_FALSE(levels->CurrentLevelGameobject);
}

// Loading the chooser replaces the live object but not the controller field, so afterwards the two
// fields no longer describe one and the same level load.
TEST_F(LevelManagerTests, TheGenderChooserBecomesTheLiveObjectAndKeepsTheController) {
    Build();
    FillLevelTable(2, {"Levels/PlainLevel"});
    auto load = levels->LoadCurrentLevel();
    Await(load);
    const engine::Ref<IBaseGameplayController> controller = levels->CurrentLevelController;
    auto chooser = levels->LoadChooseGenderGameObject();
    Await(chooser);
    ASSERT_TRUE(levels->CurrentLevelGameobject);
    EXPECT_EQ(levels->CurrentLevelGameobject->Name(), "ChooseGenderGameObject");
    EXPECT_TRUE(levels->CurrentLevelController == controller);
}

TEST_F(LevelManagerTests, ALevelDestroyedWhileItsControllerWaitsResumesNothing) {
    Build();
    FillLevelTable(2, {"Levels/WaitingLevel", "Levels/PlainLevel"});
    auto load = levels->LoadCurrentLevel();
    Await(load);
    auto init = levels->InitCurrentLevel();
    // Half of the controller's one-second wait has passed, so the set-up is suspended in the
    // middle when the level is replaced.
    runtime.Step(0.5f);
    ASSERT_FALSE(init.IsCompleted());

    // The next pre-play replaces the level before its set-up is over.
    levelData->PassCurrentLevel();
    auto next = levels->LoadCurrentLevel();
    Await(next);
    // Two more seconds take the clock well past the end of the original wait. A set-up that was
    // still alive would have resumed and counted by now.
    runtime.RunFor(2.0f);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.IsCanceled());
    EXPECT_EQ(WaitingController::Resumed(), 0);
    EXPECT_EQ(levels->CurrentLevelGameobject->Name(), "PlainLevel");
}

TEST_F(LevelManagerTests, ALoadInFlightWhenTheManagerIsDisposedInstantiatesNothing) {
    Build();
    FillLevelTable(2, {"Levels/PlainLevel"});
    auto load = levels->LoadCurrentLevel();
    // The test depends on this: a load that had already completed would leave nothing in flight
    // for Dispose to cancel.
    ASSERT_FALSE(load.IsCompleted()) << "the template loads in a later frame";
    levels->Dispose();
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_FALSE(levels->CurrentLevelGameobject);
    EXPECT_EQ(engine::Object::FindObjectsOfType<BaseGameplayController>(true).size(), 0u);
}

} // namespace
} // namespace game
