/*
 * Drives Input through queued events and checks what its static queries report frame by frame.
 * Events go into a queue, a step of the runtime applies as many as fit into one frame, and the
 * queries then describe that frame until the next step. An event that would hide an earlier
 * change, such as a release right after its press, waits for the next frame and holds back those
 * queued behind it. Some tests queue events directly, others use ScriptedTouches.
 */
#include "engine/core/Exceptions.h"
#include "engine/runtime/Input.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using testkit::TestRuntime;

// A copy of what the first touch shows in one frame, kept so that frames can be compared after the
// runtime has moved on.
struct FrameView {
    int count;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// The count is read first because GetTouch(0) throws when no finger is down. In that case only the
// zero count has meaning; the phase is a filler.
FrameView Sample() {
    if (Input::TouchCount() == 0) {
        return {0, TouchPhase::Canceled, {}, {}};
    }
    const auto touch = Input::GetTouch(0);
    return {Input::TouchCount(), touch.phase, touch.position, touch.deltaPosition};
}

TEST(InputTest, TouchPhasesAdvanceOneFramePerEventAndMovesAccumulate) {
    TestRuntime runtime;
    auto& input = runtime.GetRuntime().GetInput();
    // Everything queued at once: the lift cannot share the press's frame.
    input.QueueTouchDown(3, {10, 10});
    input.QueueTouchMove(3, {15, 10});
    input.QueueTouchUp(3, {15, 10});
    std::vector<FrameView> frames;
    // The three events need two frames, one for press and move and one for the lift. The other two
    // steps show that the touch is gone and stays gone.
    for (int i = 0; i < 4; ++i) {
        runtime.Step();
        frames.push_back(Sample());
    }
    // Frame 1: began, already moved to 15 (moves merge into the began frame, phase stays Began).
    EXPECT_EQ(frames[0].count, 1);
    EXPECT_EQ(frames[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(frames[0].position.x, 15.0f);
    EXPECT_FLOAT_EQ(frames[0].delta.x, 5.0f);
    // Frame 2: lifted, no movement since the last frame.
    EXPECT_EQ(frames[1].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(frames[1].delta.x, 0.0f);
    // Frame 3: gone.
    EXPECT_EQ(frames[2].count, 0);
    EXPECT_EQ(frames[3].count, 0);
}

TEST(InputTest, HeldTouchIsStationaryAndMovesReportDeltas) {
    TestRuntime runtime;
    auto& input = runtime.GetRuntime().GetInput();
    input.QueueTouchDown(0, {0, 0});
    runtime.Step();
    // The first step shows the press as Began; the second has no events, which turns the held
    // finger Stationary.
    runtime.Step();
    EXPECT_EQ(Sample().phase, TouchPhase::Stationary);
    // Both moves land in one frame, and the delta spans the whole frame: from (0, 0) through (4,
    // 3) to (6, 3) gives (6, 3), not the (2, 0) of the last move.
    input.QueueTouchMove(0, {4, 3});
    input.QueueTouchMove(0, {6, 3});
    runtime.Step();
    EXPECT_EQ(Sample().phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Sample().delta.x, 6.0f);
    EXPECT_FLOAT_EQ(Sample().delta.y, 3.0f);
    // A move of a finger that is not down is dropped.
    input.QueueTouchMove(9, {1, 1});
    runtime.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST(InputTest, MouseButtonAndKeyEdgesLastOneFrame) {
    TestRuntime runtime;
    auto& input = runtime.GetRuntime().GetInput();
    input.QueueMouseMove({7, 8});
    input.QueueMouseButton(0, true);
    // Press and release of one button cannot share a frame, or one of the two edges would be lost.
    // The three steps therefore show the press, then the release with the key, then no edge.
    input.QueueMouseButton(0, false);
    input.QueueKey(engine::KeyCode::Escape, true);
    runtime.Step();
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The key waits behind the release, which waits for the next frame.
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    runtime.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    runtime.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    // The key has no release queued, so it stays held after its down edge has passed.
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(7)); // out of range is never pressed
}

TEST(InputTest, ThePrimaryPointerIsTheFirstFingerOrElseTheMouse) {
    TestRuntime runtime;
    testkit::ScriptedTouches finger(runtime);
    struct Frame {
        bool down, held, up;
        float x;
    };
    std::vector<Frame> frames;
    // Reads the current frame without stepping, since the finger's own calls advance the runtime.
    // Each call is thus followed by one record of the last frame it produced.
    const auto record = [&] {
        frames.push_back({Input::GetPrimaryPointerDown(), Input::GetPrimaryPointer(), Input::GetPrimaryPointerUp(),
                          Input::PrimaryPointerPosition().x});
    };
    finger.Press({10, 5});
    record();
    finger.MoveTo({20, 5});
    record();
    finger.Release({30, 5});
    record();
    // A click takes a press frame and a release frame. Only the second is still current when
    // record runs, which is why up is expected below.
    testkit::ScriptedTouches(runtime).ClickAt({40, 5});
    record();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].down && frames[0].held && !frames[0].up);
    EXPECT_EQ(frames[0].x, 10);
    EXPECT_TRUE(!frames[1].down && frames[1].held && !frames[1].up);
    EXPECT_EQ(frames[1].x, 20);
    // In the release frame held is already false while up is true, so code that tests only held
    // misses the end of a drag.
    EXPECT_TRUE(!frames[2].down && !frames[2].held && frames[2].up);
    EXPECT_EQ(frames[3].x, 40) << "the mouse once no finger is down";
    EXPECT_TRUE(frames[3].up) << "the click's release";
}

TEST(InputTest, NothingIsPressedWithoutARuntimeAndGetTouchChecksItsIndex) {
    // These three run before a runtime exists: queries answer with zero or false, and an index
    // into no touches throws just as it does with an idle runtime.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Escape));
    EXPECT_THROW(Input::GetTouch(0), engine::ArgumentOutOfRangeException);
    TestRuntime runtime;
    EXPECT_THROW(Input::GetTouch(0), engine::ArgumentOutOfRangeException);
}

TEST(InputTest, ScriptedDragShowsEveryStep) {
    TestRuntime runtime;
    std::vector<TouchPhase> phases;
    std::vector<float> xs;
    // Samples during the Update of each frame with a finger down. Drag runs several frames in a
    // single call, so reading after it would show only the last.
    auto handle = runtime.GetRuntime().AddPhaseHandler(engine::FramePhase::Update, [&] {
        if (Input::TouchCount() > 0) {
            phases.push_back(Input::GetTouch(0).phase);
            xs.push_back(Input::GetTouch(0).position.x);
        }
    });
    testkit::ScriptedTouches touches(runtime);
    touches.Drag({0, 0}, {30, 0}, 3);
    // Three steps over 30 units move 10 each: the press at 0, moves to 10, 20 and 30, then a lift
    // at 30 in a frame of its own, five frames in all.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                               TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 30, 30}));
}

} // namespace
