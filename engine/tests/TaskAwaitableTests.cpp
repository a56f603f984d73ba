/*
 * Checks the awaitables that suspend a task until a time, a frame, a condition, other tasks or
 * another thread. Small coroutines await one of them and write the frame or thread they resumed on
 * into a variable passed by reference, and the tests step a TestRuntime and compare. A coroutine
 * runs up to its first suspension as soon as it is called, so a wait is already registered before
 * the first step. Expected frame numbers count from the start of that test's runtime, with the
 * first step being frame 1.
 */
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testkit::TestRuntime;

// The result goes through a reference, so the caller's variable must outlive the task. Callers
// start it at -1, which is not a frame number and so means not resumed yet.
Task<void> DelayThen(std::chrono::milliseconds delay, DelayType type, int& resumedAtFrame) {
    co_await Delay(delay, type);
    resumedAtFrame = Time::FrameCount();
}

TEST(TaskAwaitableTests, ScaledDelayFreezesAtTimeScaleZero) {
    TestRuntime rt;
    int resumed = -1;
    rt.SetTimeScale(0.0f);
    auto task = DelayThen(1000ms, DelayType::DeltaTime, resumed);
    // Scaled time stands still for these 600 frames. The full second is still owed afterwards, and
    // at 1/60 s a frame it takes 60 more, giving frame 660.
    rt.StepFrames(600);
    EXPECT_EQ(resumed, -1);
    rt.SetTimeScale(1.0f);
    rt.StepFrames(59);
    EXPECT_EQ(resumed, -1);
    rt.Step();
    EXPECT_EQ(resumed, 660);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskAwaitableTests, UnscaledAndRealtimeDelaysRunAtTimeScaleZero) {
    TestRuntime rt;
    rt.SetTimeScale(0.0f);
    int unscaled = -1;
    int real = -1;
    auto a = DelayThen(1000ms, DelayType::UnscaledDeltaTime, unscaled);
    auto b = DelayThen(1000ms, DelayType::Realtime, real);
    rt.StepFrames(60);
    EXPECT_EQ(unscaled, 60);
    EXPECT_EQ(real, 60);
}

TEST(TaskAwaitableTests, TimeSpanDelayHonoursTheTimeScale) {
    TestRuntime rt;
    int resumed = -1;
    // The target is a parameter, not a capture: the closure is a temporary that is gone before the
    // coroutine resumes, while parameters live on in the coroutine's own frame.
    auto task = [](int& at) -> Task<void> {
        co_await Delay(TimeSpan::FromSeconds(0.5), DelayType::DeltaTime);
        at = Time::FrameCount();
    }(resumed);
    // Set after the delay has begun, so the scale must act on time as it passes. Each frame adds
    // 1/120 s, and 0.5 s therefore takes 60 frames.
    rt.SetTimeScale(0.5f);
    rt.StepFrames(59);
    EXPECT_EQ(resumed, -1);
    rt.Step();
    EXPECT_EQ(resumed, 60);
}

TEST(TaskAwaitableTests, RealtimeDelayIsNotClampedLikeUnscaledTime) {
    TestRuntime rt;
    int unscaled = -1;
    int real = -1;
    auto a = DelayThen(2000ms, DelayType::UnscaledDeltaTime, unscaled);
    auto b = DelayThen(2000ms, DelayType::Realtime, real);
    rt.Step(5.0f); // a stall: unscaled time moves a third of a second
    // Five real seconds exceed the 2 s delay in a single frame, while the clamped unscaled clock
    // is still well short of it.
    EXPECT_EQ(real, 1);
    EXPECT_EQ(unscaled, -1);
}

// One row: the delay, the length of a frame in seconds, and the frame on which the task should
// resume.
struct DelayCase {
    int milliseconds;
    float frame;
    int expectedFrame;
};

// A delay ends on the first frame whose elapsed time reaches it. With 0.05 s frames, 100 ms is
// reached exactly at frame 2, but 101 ms is not, so it waits for frame 3 at 150 ms.
TEST(TaskAwaitableTests, DelayResumesAtTheFirstFrameItHasPassed) {
    const std::vector<DelayCase> cases = {
        {0, 1.0f / 60.0f, 1}, // zero still waits for the next frame's point
        {1, 1.0f / 60.0f, 1},
        {100, 0.05f, 2},
        {101, 0.05f, 3},
        {1000, 1.0f / 60.0f, 60},
    };
    for (const auto& c : cases) {
        TestRuntime rt;
        int resumed = -1;
        auto task = DelayThen(std::chrono::milliseconds(c.milliseconds), DelayType::DeltaTime, resumed);
        EXPECT_EQ(resumed, -1) << c.milliseconds;
        // Two frames more than needed, so a late resume shows up as a wrong frame number instead
        // of passing unseen.
        rt.StepFrames(c.expectedFrame + 2, c.frame);
        EXPECT_EQ(resumed, c.expectedFrame) << c.milliseconds;
    }
}

// Each wait starts from the point where the last one resumed, so the order matters. DelayFrame(0)
// can finish in the same frame because LateUpdate is still to come, whereas Delay(0) asked for at
// Update has to wait for the next frame's Update.
Task<void> ZeroDelayFromUpdate(std::vector<int>& frames) {
    co_await Yield();
    frames.push_back(Time::FrameCount());
    co_await Delay(0);
    frames.push_back(Time::FrameCount());
    co_await DelayFrame(0, LoopTiming::LateUpdate);
    frames.push_back(Time::FrameCount());
    co_await NextFrame(LoopTiming::LateUpdate);
    frames.push_back(Time::FrameCount());
    co_await DelayFrame(3);
    frames.push_back(Time::FrameCount());
}

TEST(TaskAwaitableTests, FrameWaitsCountFrames) {
    TestRuntime rt;
    rt.SetTimeScale(0.0f); // a zero delay does not depend on time moving
    std::vector<int> frames;
    auto task = ZeroDelayFromUpdate(frames);
    rt.StepFrames(10);
    // Yield: frame 1; Delay(0): frame 2; DelayFrame(0) late: same frame; NextFrame late: 3; +3: 6.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 3, 6}));
    // Nothing is awaited here: a negative argument is refused by the call itself, before any task
    // could suspend on it.
    EXPECT_THROW((void)DelayFrame(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)Delay(-1), ArgumentOutOfRangeException);
}

TEST(TaskAwaitableTests, YieldFromAnEarlierPhaseResumesThisFrame) {
    TestRuntime rt;
    std::vector<int> frames;
    auto record = [](std::vector<int>& out) -> Task<void> {
        co_await Yield(LoopTiming::Update);
        out.push_back(Time::FrameCount());
    };
    std::vector<Task<void>> tasks;
    auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::Input, [&] {
        // The guard starts a single task, in frame 1, and the vector keeps it alive after the
        // handler returns. Update comes after Input, so the yield ends in that same frame.
        if (tasks.empty()) tasks.push_back(record(frames));
    });
    rt.StepFrames(2);
    EXPECT_EQ(frames, (std::vector<int>{1}));
}

// The sign tells the stages apart: a positive frame number after the first wait, a negative one
// after the second. The predicates read the value through a reference, so they see changes made
// between checks.
Task<void> CountUntil(int& value, int target, int& resumedAtFrame) {
    co_await WaitUntil([&value, target] { return value >= target; });
    resumedAtFrame = Time::FrameCount();
    co_await WaitWhile([&value] { return value > 0; });
    resumedAtFrame = -Time::FrameCount();
}

TEST(TaskAwaitableTests, WaitUntilAndWaitWhileCheckAtEveryPoint) {
    TestRuntime rt;
    int value = 0;
    int resumed = 0;
    auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::Input, [&] { ++value; });
    auto task = CountUntil(value, 3, resumed);
    // The handler raises the value at Input, so it reaches 3 in frame 3 and the first wait ends
    // there. The second wait then holds, since 3 is above zero.
    rt.StepFrames(3);
    EXPECT_EQ(resumed, 3);
    // Without this the handler would raise the value back to 1 at the next Input, and the second
    // wait would not end.
    handle.Remove();
    value = 0;
    rt.Step();
    EXPECT_EQ(resumed, -4);

    int ready = 5;
    int readyResumed = 0;
    // Runs on in the current frame, 4, and then suspends in the second wait because 5 is above
    // zero. That leaves the positive number in place.
    auto immediate = CountUntil(ready, 1, readyResumed); // holds already: no suspension
    EXPECT_EQ(readyResumed, 4);
}

// The check returns false on the first call and in frame 1, so the exception comes from a later
// check, after the task has suspended. It must still end up in the task.
Task<void> WaitOnThrowingPredicate() {
    co_await WaitUntil([] {
        if (Time::FrameCount() >= 2) throw FormatException("predicate broke");
        return false;
    });
}

TEST(TaskAwaitableTests, ThrowingPredicateFaultsTheTask) {
    TestRuntime rt;
    auto task = WaitOnThrowingPredicate();
    rt.StepFrames(3);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), FormatException);
}

Task<int> ValueAfter(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

// The message is taken by value so that the coroutine frame owns a copy. A reference to the
// caller's temporary would dangle once the wait suspends.
Task<int> FailAfter(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw FormatException(message);
}

TEST(TaskAwaitableTests, WhenAllGivesValuesInOrder) {
    TestRuntime rt;
    // The tasks finish in the order second, third, first, at frames 1, 2 and 3. The tuple still
    // follows argument order.
    auto all = WhenAll(ValueAfter(3, 1), ValueAfter(1, 2), ValueAfter(2, 3));
    rt.StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    rt.Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), std::make_tuple(1, 2, 3));

    std::vector<Task<int>> many;
    // The task for 0 waits 4 frames and the one for 3 waits a single frame, so completion order is
    // the reverse of the expected result.
    for (int i = 0; i < 4; ++i) many.push_back(ValueAfter(4 - i, i));
    auto vector = WhenAll(std::move(many));
    rt.StepFrames(4);
    EXPECT_EQ(vector.GetResult(), (std::vector<int>{0, 1, 2, 3}));
    // With nothing to wait for, the combined task is complete at once and needs no step.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).GetResult().empty());
}

TEST(TaskAwaitableTests, WhenAllReportsEveryFailureInTaskOrder) {
    TestRuntime rt;
    // The task named second fails a frame earlier than the one named first, so the order checked
    // below is argument order, not failure order. The value 5 is lost, since one failure faults
    // the whole.
    auto all = WhenAll(FailAfter(2, "first"), ValueAfter(1, 5), FailAfter(1, "second"));
    rt.StepFrames(3);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.GetResult();
        FAIL() << "expected AggregateException";
    } catch (const AggregateException& e) {
        ASSERT_EQ(e.Inner().size(), 2u);
        EXPECT_EQ(DescribeException(e.Inner()[0]), "FormatException: first");
        EXPECT_EQ(DescribeException(e.Inner()[1]), "FormatException: second");
    }
    // The failures went into the aggregate: none is logged as unobserved.
    EXPECT_FALSE(rt.Log().Contains("first"));
}

Task<void> VoidAfter(int frames) { co_await DelayFrame(frames); }

TEST(TaskAwaitableTests, WhenAllOfVoidTasks) {
    TestRuntime rt;
    auto all = WhenAll(VoidAfter(1), VoidAfter(2));
    rt.Step();
    EXPECT_FALSE(all.IsCompleted());
    rt.Step();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST(TaskAwaitableTests, WhenAnyGivesTheFirstToFinishAndLeavesTheOthersRunning) {
    TestRuntime rt;
    auto any = WhenAny(ValueAfter(3, 10), ValueAfter(1, 20), FailAfter(2, "loser fails later"));
    rt.Step();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult().index, 1u);
    EXPECT_EQ(any.GetResult().result, 20);
    rt.StepFrames(3);
    // The loser ran on, unwatched: its failure is logged, not lost.
    EXPECT_EQ(rt.Log().Count(LogSeverity::Exception, "loser fails later"), 1u);

    auto first = WhenAny(VoidAfter(2), VoidAfter(1));
    rt.Step();
    // Void tasks have no value to hand over, so the result is just the winner's index.
    EXPECT_EQ(first.GetResult(), 1u);
    // An empty set can have no winner, so it ends in an error instead of a task that waits for
    // good.
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}).GetResult(), ArgumentException);
}

TEST(TaskAwaitableTests, WhenAnyRethrowsAFailedWinner) {
    TestRuntime rt;
    // Finishing first is what wins, even by failing. The winner's own exception type comes out,
    // not an aggregate.
    auto any = WhenAny(ValueAfter(3, 1), FailAfter(1, "winner failed"));
    rt.Step();
    EXPECT_THROW(any.GetResult(), FormatException);
}

// Thread ids noted at each stage of the trip. The pool flag is separate because a different id
// alone would not prove that the thread belongs to the pool.
struct Hops {
    std::thread::id before, worker, after;
    bool workerIsPool = false;
};

// The fields are written by different threads but never at once, as the coroutine runs on one
// thread at a time.
Task<void> HopToPoolAndBack(Hops& hops) {
    hops.before = std::this_thread::get_id();
    co_await SwitchToThreadPool();
    hops.worker = std::this_thread::get_id();
    hops.workerIsPool = Runtime::RequireCurrent().Pool().IsWorkerThread();
    co_await SwitchToMainThread();
    hops.after = std::this_thread::get_id();
}

TEST(TaskAwaitableTests, SwitchToThePoolAndBackLandsOnTheMainThread) {
    TestRuntime rt(true, RuntimeOptions{.workerThreads = 2});
    Hops hops;
    auto task = HopToPoolAndBack(hops);
    EXPECT_TRUE(rt.RunUntil([&] { return task.IsCompleted(); }, 10));
    // Rethrows a failure from the coroutine, so the test reports that instead of a puzzling thread
    // id mismatch.
    task.GetResult();
    EXPECT_EQ(hops.before, rt.GetRuntime().MainThreadId());
    EXPECT_NE(hops.worker, hops.before);
    EXPECT_TRUE(hops.workerIsPool);
    EXPECT_EQ(hops.after, rt.GetRuntime().MainThreadId());
}

Task<int> DelayOnAWorker() {
    co_await SwitchToThreadPool();
    // Awaited off the main thread: the wait starts once it reaches the main thread.
    co_await DelayFrame(2);
    // There is no explicit switch back, so a result of 1 means the frame wait itself brought the
    // task to the main thread.
    co_return Runtime::RequireCurrent().IsMainThread() ? 1 : 0;
}

TEST(TaskAwaitableTests, FrameWaitAwaitedOnAWorkerResumesOnTheMainThread) {
    TestRuntime rt(true, RuntimeOptions{.workerThreads = 1});
    auto task = DelayOnAWorker();
    EXPECT_TRUE(rt.RunUntil([&] { return task.IsCompleted(); }, 10));
    EXPECT_EQ(task.GetResult(), 1);
}

} // namespace
} // namespace engine
