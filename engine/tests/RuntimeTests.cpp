/*
 * Checks the frame loop: the order of its phases, when waiting tasks resume, how handlers come and
 * go, and how the clock's time turns into frame time and fixed steps. A test runtime with a
 * manually driven clock becomes the current one while it exists, and frames advance only when a
 * test steps it. The static time functions, the awaitables and the per-frame subscriptions work
 * through that current runtime, so several tests also check what they do once it is gone.
 */
#include "engine/core/Exceptions.h"
#include "engine/runtime/EveryUpdate.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testkit::TestRuntime;

// Runs up to the await as soon as it is called, which registers the wait; the line is logged when
// the loop reaches that timing.
Task<void> RecordAt(LoopTiming timing, std::vector<std::string>& log) {
    co_await Yield(timing);
    log.push_back("task " + std::string(ToString(timing)));
}

TEST(RuntimeTests, PhasesRunInOrderWithContinuationsAtTheirDocumentedPoints) {
    TestRuntime rt;
    std::vector<std::string> log;
    std::vector<PhaseHandle> handles;
    // Handlers and tasks are both added in the reverse of frame order, so the expected log can
    // only come from the loop's own order.
    for (auto phase : {FramePhase::EndOfFrame, FramePhase::LateUpdate, FramePhase::Update, FramePhase::Input}) {
        handles.push_back(rt.GetRuntime().AddPhaseHandler(
            phase, [&log, phase] { log.push_back("handler " + std::string(ToString(phase))); }));
    }
    for (auto timing : {LoopTiming::EndOfFrame, LoopTiming::LateUpdate, LoopTiming::Update, LoopTiming::Input}) {
        // The task is left to run unattended. The log it refers to must live until the frame that
        // finishes it.
        RecordAt(timing, log).Forget();
    }
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "handler Input", "task Input",           // tasks see this frame's input
                       "task Update", "handler Update",         // tasks resume before updates
                       "handler LateUpdate", "task LateUpdate", // tasks resumed after late update
                       "task EndOfFrame", "handler EndOfFrame", // before deferred destroys
                   }));
}

// Lower order runs first, and equal orders keep registration order: -1 gives 2, the default gives
// 4, then the two with 5 give 1 and 3.
TEST(RuntimeTests, HandlersRunByOrderThenRegistration) {
    TestRuntime rt;
    std::vector<int> calls;
    auto a = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { calls.push_back(1); }, 5);
    auto b = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { calls.push_back(2); }, -1);
    auto c = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { calls.push_back(3); }, 5);
    auto d = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { calls.push_back(4); });
    rt.Step();
    EXPECT_EQ(calls, (std::vector<int>{2, 4, 1, 3}));
}

// A handler's exception must not end the frame or reach the caller of the step; it goes to the log
// with its type name.
TEST(RuntimeTests, ThrowingHandlerIsLoggedAndTheNextStillRuns) {
    TestRuntime rt;
    bool secondRan = false;
    auto a = rt.GetRuntime().AddPhaseHandler(FramePhase::Update,
                                             [] { throw InvalidOperationException("handler broke"); });
    auto b = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { secondRan = true; });
    rt.Step();
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(rt.Log().Contains(LogSeverity::Exception, "InvalidOperationException: handler broke"));
}

TEST(RuntimeTests, HandlersRemovedOrAddedDuringAFrame) {
    TestRuntime rt;
    auto& runtime = rt.GetRuntime();
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the lambdas capture them by reference and use them
    // while a frame is running.
    PhaseHandle later;
    PhaseHandle self;
    PhaseHandle added;
    auto first = runtime.AddPhaseHandler(FramePhase::Update, [&] {
        calls.push_back("first");
        later.Remove(); // before its turn: not called this frame
        // The first handler runs in both frames, so without this check it would replace the added
        // handler in the second one.
        if (!added.IsActive()) {
            // Order 100 would place it after the handlers already there, yet it must wait for the
            // next frame: handlers added during a phase don't join that phase.
            added = runtime.AddPhaseHandler(FramePhase::Update, [&] { calls.push_back("added"); }, 100);
        }
    });
    self = runtime.AddPhaseHandler(FramePhase::Update, [&] {
        calls.push_back("self");
        // Removes the handler while its own callback is running, which must leave the callback
        // able to finish.
        self.Remove();
    });
    later = runtime.AddPhaseHandler(FramePhase::Update, [&] { calls.push_back("later"); });

    rt.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    rt.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(runtime.GetScheduler().PendingWaitCount(), 0u);
}

// The handle owns the registration: leaving the inner scope removes the handler, so the second
// step doesn't count.
TEST(RuntimeTests, HandleDestroyedRemovesAndMayOutliveTheRuntime) {
    PhaseHandle outliving;
    {
        TestRuntime rt;
        int calls = 0;
        {
            auto scoped = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { ++calls; });
            rt.Step();
        }
        rt.Step();
        EXPECT_EQ(calls, 1);
        outliving = rt.GetRuntime().AddPhaseHandler(FramePhase::Input, [] {});
    }
    // Once the runtime is gone the handle reports itself inactive, and removing it again must do
    // nothing.
    EXPECT_FALSE(outliving.IsActive());
    outliving.Remove();
}

TEST(RuntimeTests, EveryUpdateRunsEachFrameUntilItsSubscriptionEnds) {
    Subscription outliving;
    {
        TestRuntime rt;
        int calls = 0;
        Subscription every = EveryUpdate([&] { ++calls; });
        rt.StepFrames(3);
        EXPECT_EQ(calls, 3);
        // Ended from inside its own call: that frame's call is the last.
        Subscription self;
        int selfCalls = 0;
        // The callback isn't called during registration, so self is already assigned when a frame
        // first runs it.
        self = EveryUpdate([&] {
            ++selfCalls;
            self.Dispose();
        });
        every.Dispose();
        rt.StepFrames(2);
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(selfCalls, 1);
        outliving = EveryUpdate([] {});
    }
    // Unlike a phase handle, a subscription stays active after its runtime is gone, until it is
    // disposed; disposing it then must still work.
    EXPECT_TRUE(outliving.IsActive());
    outliving.Dispose();
    // With no current runtime there is nothing to subscribe to, so the call throws.
    EXPECT_THROW(EveryUpdate([] {}), InvalidOperationException);
}

struct FixedCase {
    const char* name;
    std::vector<float> frames;
    float timeScale;
    int expectedSteps;
};

// Steps due are the scaled time divided by 0.02: ten frames of 0.01 s at double speed make 0.2 s,
// so 10 steps. The stall of 2 s is first clamped to 1/3 s, which holds 16 whole steps. Uneven
// frames carry their remainder over: four of 0.015 s make 0.06 s, so 3 steps.
TEST(RuntimeTests, FixedStepsFollowScaledTime) {
    const std::vector<FixedCase> cases = {
        {"ten 10ms frames", std::vector<float>(10, 0.01f), 1.0f, 5},
        {"sixty 60fps frames", std::vector<float>(60, 1.0f / 60.0f), 1.0f, 50},
        {"frozen", std::vector<float>(30, 0.01f), 0.0f, 0},
        {"double speed", std::vector<float>(10, 0.01f), 2.0f, 10},
        {"half speed", std::vector<float>(10, 0.02f), 0.5f, 5},
        {"one stall clamped to a third", {2.0f}, 1.0f, 16},
        {"uneven frames", {0.015f, 0.015f, 0.015f, 0.015f}, 1.0f, 3},
    };
    for (const auto& c : cases) {
        TestRuntime rt;
        rt.SetTimeScale(c.timeScale);
        int steps = 0;
        auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::FixedUpdate, [&] {
            // Inside a fixed step the ordinary delta reads as the step length, not the frame's, so
            // code shared by both phases can use the same call.
            EXPECT_TRUE(Time::InFixedTimeStep());
            EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
            ++steps;
        });
        for (float dt : c.frames) rt.Step(dt);
        EXPECT_EQ(steps, c.expectedSteps) << c.name;
        EXPECT_NEAR(Time::FixedTime(), 0.02f * c.expectedSteps, 1e-5f) << c.name;
    }
}

TEST(RuntimeTests, FixedStepsPerFrameAreCappedAndTheBacklogDropped) {
    TestRuntime rt;
    rt.GetRuntime().SetMaximumFixedStepsPerFrame(4);
    rt.SetTimeScale(3.0f);
    int steps = 0;
    auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::FixedUpdate, [&] { ++steps; });
    rt.Step(0.1f); // 0.3 s scaled: 15 steps due, 4 run
    EXPECT_EQ(steps, 4);
    rt.SetTimeScale(1.0f);
    // This frame brings 0.01 s, too little for a step by itself, so a fifth step could only come
    // from the 11 that were dropped.
    rt.Step(0.01f); // the dropped backlog does not come back
    EXPECT_EQ(steps, 4);
}

TEST(RuntimeTests, DeltaIsClampedButRealtimeIsNot) {
    TestRuntime rt;
    rt.Step(2.0f);
    // A frame of 2 s counts as 1/3 s for game time, while real time keeps the full 2 s.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 2.0f);
    // Real time is the clock's now, not the frame's.
    rt.Clock().Advance(std::chrono::milliseconds(500));
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 2.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f / 3.0f);
}

TEST(RuntimeTests, ScaledTimeFollowsTheScale) {
    TestRuntime rt;
    rt.Step(0.1f);
    rt.SetTimeScale(0.5f);
    rt.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // Scaled time sums each frame at the scale it ran with, 0.1 + 0.1 * 0.5 = 0.15; changing the
    // scale doesn't touch time already passed.
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 0.15f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), ArgumentOutOfRangeException);
}

TEST(RuntimeTests, CurrentRuntimeAndClockAreRestored) {
    EXPECT_EQ(Runtime::Current(), nullptr);
    const IClock* before = &Clock::Current();
    {
        TestRuntime outer;
        EXPECT_EQ(Runtime::Current(), &outer.GetRuntime());
        EXPECT_EQ(&Clock::Current(), &outer.Clock());
        const auto newYear = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
        outer.SetUtcNow(newYear);
        EXPECT_EQ(Clock::Current().UtcNow(), newYear);
        {
            // With makeCurrent off, building a runtime leaves the outer one current; only the
            // scope below switches to it.
            Runtime other(std::make_shared<ManualClock>(), RuntimeOptions{.makeCurrent = false});
            EXPECT_EQ(Runtime::Current(), &outer.GetRuntime());
            // Declared after the runtime it selects, so it ends first and puts the outer runtime
            // back while the other still exists.
            RuntimeScope scope(other);
            EXPECT_EQ(Runtime::Current(), &other);
        }
        EXPECT_EQ(Runtime::Current(), &outer.GetRuntime());
    }
    EXPECT_EQ(Runtime::Current(), nullptr);
    EXPECT_EQ(&Clock::Current(), before);
}

Task<void> WaitOneFrame() { co_await NextFrame(); }

TEST(RuntimeTests, AwaitingWithoutARuntimeIsInvalid) {
    ASSERT_EQ(Runtime::Current(), nullptr);
    // The task starts at the call, so the failed await has already faulted it when the next line
    // looks. The error is kept in the task and thrown when the result is read.
    auto task = WaitOneFrame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), InvalidOperationException);
    // Without a runtime, reading the time gives zero, but setting the scale throws.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_THROW(Time::SetTimeScale(1.0f), InvalidOperationException);
}

TEST(RuntimeTests, SteppingInsideAFrameIsRefused) {
    TestRuntime rt;
    // The nested step throws inside the handler, so the refusal arrives in the log like any other
    // handler error, and the outer frame still completes as the only one counted.
    auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { rt.GetRuntime().Step(); });
    rt.Step();
    EXPECT_TRUE(rt.Log().Contains(LogSeverity::Exception, "A frame cannot be stepped from inside a frame."));
    EXPECT_EQ(rt.FrameCount(), 1);
}

// One second takes 60 frames at the default frame length. Waiting for three updates adds 3, and a
// condition that stays false gives up after its limit of 5: 60, 63, 68.
TEST(RuntimeTests, RunForAndRunUntilCountFrames) {
    TestRuntime rt;
    rt.RunFor(1.0f);
    EXPECT_EQ(rt.FrameCount(), 60);
    int updates = 0;
    auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [&] { ++updates; });
    EXPECT_TRUE(rt.RunUntil([&] { return updates == 3; }));
    EXPECT_EQ(rt.FrameCount(), 63);
    EXPECT_FALSE(rt.RunUntil([] { return false; }, 5));
    EXPECT_EQ(rt.FrameCount(), 68);
}

} // namespace
} // namespace engine
