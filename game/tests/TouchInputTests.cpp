/*
 * Plays scripted touches against levels loaded into the main scene and checks what comes out:
 * notes, sounds, state requests and signals on the bus. A test loads a level document, runs its
 * set-up, then presses, moves and lifts a finger at pixels computed from world points. The level's
 * events append to the shared Notes() list, which is compared in order, so a test clears it after
 * set-up when only the touches should count. The drag tests reuse the same finger and helpers on a
 * level with one piece and two drop targets.
 */
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/controllers/BaseActionGameplayController.h"
#include "game/input/DragcanResetView.h"
#include "game/input/EngineActionDropTargetView.h"
#include "game/input/EngineActionPointerTargetView.h"
#include "game/input/PlayerInputSignal.h"
#include "game/input/PlayerSwipeDirection.h"
#include "game/states/WinGameState.h"
#include "game/tests/TouchFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::fixtures {
namespace {

using Notes_t = std::vector<std::string>;

class TouchInputTests : public TouchFixture {
protected:
    // Loads a fresh action level and waits for its set-up. LoadLevel overwrites level without
    // destroying the old one, so a caller that loops has to destroy the previous level itself. The
    // reference is good only while that level lives.
    BaseActionGameplayController& Action() {
        auto* controller = LoadLevel<BaseActionGameplayController>("Levels/ActionLevel");
        Init(controller);
        return *controller;
    }
    // Where each target of the action level sits.
    static engine::Vector2 Target(char name) {
        // Any name other than A or B gives the third target. For A, Pixel(-1.5, 2) is (540 - 288,
        // 960 + 384) = (252, 1344); B is at x 540 and C at x 828 on the same height.
        const float x = name == 'A' ? -1.5f : name == 'B' ? 0.0f : 1.5f;
        return Pixel(x, 2.0f);
    }
    testkit::ScriptedTouches finger{runtime};
};

// Lifting over another target still sends the release to the pressed one, but neither up nor
// completed follows, and B hears nothing. A press on empty space claims no target, so lifting over
// A later has no effect.
TEST_F(TouchInputTests, APointerSucceedsOnlyWhenTheFingerLiftsOverThePressedTarget) {
    struct Case {
        const char* name;
        engine::Vector2 press;
        engine::Vector2 release;
        Notes_t notes;
    };
    const std::vector<Case> cases = {
        {"A then A", Target('A'), Target('A'), {"A.down", "A.release", "A.up", "A.completed"}},
        {"A then B", Target('A'), Target('B'), {"A.down", "A.release"}},
        {"nothing then A", Pixel(0, -4), Target('A'), {}},
    };
    for (const auto& c : cases) {
        Action();
        // Drops whatever loading and set-up may have written, leaving only this case's touches.
        Notes().clear();
        finger.Press(c.press);
        finger.Release(c.release);
        EXPECT_EQ(Notes(), c.notes) << c.name;
        // Removed at once, because the next case loads the same level in the same place and two
        // targets would lie under one pixel.
        engine::Object::DestroyImmediate(level);
    }
}

TEST_F(TouchInputTests, ThreeTapsWinTheActionLevelAndEveryLaterCompletionRaisesTheEventAgain) {
    auto& controller = Action();
    finger.TapAt(Target('A'));
    finger.TapAt(Target('B'));
    // Only the "all" notes are counted; the taps also write each target's own down, release, up
    // and completed notes.
    EXPECT_EQ(std::count(Notes().begin(), Notes().end(), "all"), 0);
    EXPECT_TRUE(states->requested.empty());
    finger.TapAt(Target('C'));
    EXPECT_EQ(std::count(Notes().begin(), Notes().end(), "all"), 1);
    ASSERT_EQ(states->requested.size(), 1u);
    EXPECT_EQ(states->requested[0], engine::TypeKey::Of<WinGameState>());
    EXPECT_FALSE(inputObject->ActiveSelf()) << "the win switches the input off";

    // A completed target still completes again; the event follows every time.
    controller.OnTargetCompleted(At("A")->GetComponent<EngineActionPointerTargetView>());
    EXPECT_EQ(std::count(Notes().begin(), Notes().end(), "all"), 2);
}

TEST_F(TouchInputTests, APointerTargetsIdIsItsObjectsInstanceIdFromEveryPress) {
    Action();
    auto* target = At("B")->GetComponent<EngineActionPointerTargetView>();
    // A value set by hand must not last: the tap replaces 12345 with the object's instance id.
    target->SetId(12345);
    finger.TapAt(Target('B'));
    EXPECT_EQ(target->Id(), At("B")->GetInstanceID());
}

TEST_F(TouchInputTests, NoTapSoundBeforeTheFirstLevelsSetUpAndOneOnEveryDragBegin) {
    // Loaded without Init on purpose. The tap already reaches the target, but no sound is recorded
    // until the same level has been set up below.
    LoadLevel<BaseActionGameplayController>("Levels/ActionLevel");
    finger.TapAt(Target('A'));
    EXPECT_EQ(Notes(), (Notes_t{"A.down", "A.release", "A.up", "A.completed"})) << "read through the main camera";
    EXPECT_TRUE(sounds->played.empty());
    Init(level->GetComponent<BaseActionGameplayController>());
    finger.TapAt(Target('A'));
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"click_button"}));

    // A drag begin plays it whatever the manager says.
    engine::Object::DestroyImmediate(level);
    Init(LoadLevel<BaseActionGameplayController>("Levels/DragLevel"));
    // Switched off after the level's set-up, so nothing in that set-up can turn it on again before
    // the drag.
    project->Resolve<PlayerInputManager>()->SetCanPlayClickSound(false);
    sounds->played.clear();
    finger.Drag(Pixel(0, -2), Pixel(3, 3), 2);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"click_button"}));
}

class DragTests : public TouchInputTests {
protected:
    // Starts every drag test with the piece ready to be dragged and no notes. AddDragAction is
    // called here by the test, and the clear comes last so that the first note seen is the drag's
    // own "begin".
    void SetUp() override {
        Init(LoadLevel<BaseActionGameplayController>("Levels/DragLevel"));
        piece = At("Piece")->GetComponent<DragcanResetView>();
        piece->AddDragAction();
        Notes().clear();
    }
    // Points into the loaded level and must not be used once that level is destroyed.
    DragcanResetView* piece = nullptr;
};

TEST_F(DragTests, TheGroupsIdWinsOverTheViewsOwn) {
    EXPECT_EQ(piece->Id(), 7);
    // Sharing 7 with the piece is what makes Match accept it in the drop test; Other has 1 and
    // does not.
    EXPECT_EQ(At("Match")->GetComponent<EngineActionDropTargetView>()->Id(), 7);
    EXPECT_EQ(At("Other")->GetComponent<EngineActionDropTargetView>()->Id(), 1);
}

TEST_F(DragTests, ADropEndsTheDragThenSucceedsOnlyOnTheMatchingTargetAndThePieceSpringsBack) {
    struct Case {
        const char* name;
        engine::Vector2 to;
        Notes_t notes;
        bool completed;
    };
    // A target with another id ends the drag without "failed"; that note comes only over empty
    // space. The matching drop is last because all three cases use the same piece, and it is the
    // one that leaves it completed.
    const std::vector<Case> cases = {
        {"other id", Pixel(1.5f, 2), {"begin", "end"}, false},
        {"empty space", Pixel(0, 4), {"begin", "end", "failed"}, false},
        {"same id", Pixel(-1.5f, 2), {"begin", "end", "Match.drop", "succeed"}, true},
    };
    const engine::Vector3 start = piece->GetTransform()->Position();
    for (const auto& c : cases) {
        Notes().clear();
        finger.Press(Pixel(0, -2));
        // The piece is grabbed at its centre, so it should sit exactly under the finger: pixel
        // (732, 960) is world (1, 0).
        finger.MoveTo(Pixel(1, 0));
        // Dragged at the depth where it was grabbed.
        EXPECT_NEAR(piece->GetTransform()->Position().x, 1.0f, 1e-4f) << c.name;
        EXPECT_NEAR(piece->GetTransform()->Position().z, 0.0f, 1e-4f) << c.name;
        finger.Release(c.to);
        EXPECT_EQ(Notes(), c.notes) << c.name;
        EXPECT_EQ(piece->IsCompleted(), c.completed) << c.name;
        // Compared exactly and right after the release: the piece is back at its start after a
        // successful drop too.
        EXPECT_EQ(piece->GetTransform()->Position(), start) << c.name;
    }
}

// Covers both kinds of touch. The drag continues and is released over Match after its level was
// destroyed, yet nothing follows "begin"; the pointer press gets a step between destruction and
// release, and nothing follows "A.down". One log capture spans both halves, so an exception in
// either would show.
TEST_F(DragTests, ALevelDestroyedMidTouchIsNotCalled) {
    testkit::LogCapture log;
    finger.Press(Pixel(0, -2));
    engine::Object::Destroy(level);
    finger.MoveTo(Pixel(1, 1));
    finger.Release(Pixel(-1.5f, 2));
    EXPECT_EQ(Notes(), (Notes_t{"begin"}));

    auto& again = *LoadLevel<BaseActionGameplayController>("Levels/ActionLevel");
    Init(&again);
    Notes().clear();
    finger.Press(Target('A'));
    engine::Object::Destroy(level);
    runtime.Step();
    finger.Release(Target('A'));
    EXPECT_EQ(Notes(), (Notes_t{"A.down"}));
    EXPECT_TRUE(log.Entries(engine::LogSeverity::Exception).empty());
}

TEST_F(TouchInputTests, AFingerOverTheUiReachesNoModuleAndFiresNoSignal) {
    Action();
    int signals = 0;
    auto bus = project->Resolve<foundation::SignalBus>();
    // counted is declared after signals and so is destroyed before the counter its callback writes
    // to.
    const auto counted = bus->SubscribeScoped<PlayerInputSignal>([&signals](const PlayerInputSignal&) { ++signals; });
    auto* cover = engine::SceneObject::Create("Cover", canvas->GetSceneObject());
    auto* rect = cover->AddComponent<engine::RectTransform>();
    // Anchors from 0 to 1 on both axes stretch the cover over its whole parent, so target A lies
    // beneath it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    cover->AddComponent<engine::ui::Canvas>();
    cover->AddComponent<engine::ui::GraphicRaycaster>();
    cover->AddComponent<engine::ui::Image>();
    testkit::LogCapture log;
    finger.TapAt(Target('A'));
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(signals, 0);
    EXPECT_TRUE(log.Contains("Over UI"));

    // The same tap with only the cover gone. The count was still 0, so all 6 signals belong to
    // this tap: three modules over a press frame and a release frame.
    engine::Object::DestroyImmediate(cover);
    finger.TapAt(Target('A'));
    EXPECT_EQ(signals, 6) << "each module fires its own, in two frames";
}

TEST_F(TouchInputTests, OnlyTheFirstFingerIsReadAndAStillFingerOnlySignals) {
    Action();
    int signals = 0;
    auto bus = project->Resolve<foundation::SignalBus>();
    const auto counted = bus->SubscribeScoped<PlayerInputSignal>([&signals](const PlayerInputSignal&) { ++signals; });
    testkit::ScriptedTouches second(runtime, 1);
    finger.Press(Target('A'));
    second.Press(Target('B'));
    runtime.Step();
    // Three modules over three frames: the first finger's press, the second finger's press and the
    // plain step. The second finger adds nothing of its own, otherwise the count would be higher.
    EXPECT_EQ(signals, 9) << "the press, then the held finger twice";
    second.Release(Target('B'));
    finger.Release(Target('A'));
    EXPECT_EQ(Notes(), (Notes_t{"A.down", "A.release", "A.up", "A.completed"}));
}

// The direction is the normalised screen movement with only its larger axis kept, screen y
// becoming z. For (-4, 3) the length is 5, so x gives -0.8 and the y part is dropped. In (3, 3)
// the axes tie and z wins with 3 / 4.243 = 0.7071. A movement of 2 pixels is already enough to
// report.
TEST_F(TouchInputTests, ASwipeReportsItsDirectionFromTheStartAlongXOrZAndMarksTheEnd) {
    Action();
    std::vector<PlayerSwipeDirection> seen;
    auto bus = project->Resolve<foundation::SignalBus>();
    const auto watched = bus->SubscribeScoped<PlayerSwipeDirection>(
        [&seen](const PlayerSwipeDirection& swipe) { seen.push_back(swipe); });
    struct Case {
        engine::Vector2 delta;
        engine::Vector3 direction;
    };
    const std::vector<Case> cases = {
        {{-4, 3}, {-0.8f, 0, 0}}, {{-5, 0}, {-1, 0, 0}}, {{3, 3}, {0, 0, 0.70710677f}}, {{0, -2}, {0, 0, -1}}};
    for (const auto& c : cases) {
        seen.clear();
        const engine::Vector2 from = Pixel(0, -4);
        finger.Press(from);
        finger.MoveTo(from + c.delta);
        finger.Release(from + c.delta);
        // One report for the move and one for the release, none for the press. The finger lifts
        // where the move ended, so an unchanged direction in the second shows it is measured from
        // the start and not from the previous frame.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_NEAR(seen[0].Direction.x, c.direction.x, 1e-5f);
        EXPECT_NEAR(seen[0].Direction.y, 0.0f, 1e-5f);
        EXPECT_NEAR(seen[0].Direction.z, c.direction.z, 1e-5f);
        EXPECT_FALSE(seen[0].isEndSwipe);
        EXPECT_TRUE(seen[1].isEndSwipe);
        EXPECT_EQ(seen[1].Direction, seen[0].Direction);
    }
}

} // namespace
} // namespace game::fixtures
