/*
 * Checks when, and on which thread, the dispatcher runs a callback. The scripted answer sets the
 * delay and the thread it starts from, the dispatcher's CallbackThread decides where it ends up,
 * and the test runtime moves time forward. Callbacks belong to the dispatcher and end with it.
 */
#include "testkit/TestRuntime.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/sdk/SdkDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace platform {
namespace {

using testkit::TestRuntime;

TEST(SdkDispatcherTests, NextFrameAnswersArriveOnTheMainThreadAtTheNextFrame) {
    TestRuntime rt;
    SdkDispatcher dispatcher(rt.GetRuntime(), CallbackThread::Sdk);
    int calls = 0;
    bool onMain = false;
    dispatcher.Deliver(ScriptedAnswer::Succeed(), [&] {
        ++calls;
        onMain = rt.GetRuntime().IsMainThread();
    });
    // Deliver does not call back from inside itself, so callers can finish their own setup first.
    EXPECT_EQ(calls, 0);
    rt.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
}

TEST(SdkDispatcherTests, LateAnswersFollowRealTimeEvenWhenTheGameIsFrozen) {
    TestRuntime rt;
    rt.SetTimeScale(0.0f);
    SdkDispatcher dispatcher(rt.GetRuntime(), CallbackThread::Main);
    bool answered = false;
    dispatcher.Deliver(ScriptedAnswer::Succeed().After(2.0f), [&] { answered = true; });
    // The steps end at 1.9 and 2.1 seconds, either side of the 2 second delay, while the time
    // scale stays at zero.
    rt.RunFor(1.9f);
    EXPECT_FALSE(answered);
    rt.RunFor(0.2f);
    EXPECT_TRUE(answered);
}

TEST(SdkDispatcherTests, AnUnansweredCallKeepsItsTaskPendingRatherThanCancelled) {
    TestRuntime rt;
    SdkDispatcher dispatcher(rt.GetRuntime(), CallbackThread::Main);
    engine::TaskCompletionSource<int> source;
    auto task = source.Task();
    dispatcher.Deliver(ScriptedAnswer::Never(), [source]() mutable { source.TrySetResult(1); });
    // This drops the test's own handle, leaving the callback's copy as the last source. A
    // dispatcher that threw the callback away would take that source with it, and the task could
    // no longer be left simply pending.
    source = engine::TaskCompletionSource<int>();
    rt.StepFrames(10);
    EXPECT_FALSE(task.IsCompleted());
}

TEST(SdkDispatcherTests, WorkerAnswersHopToTheMainThreadOnlyForMainThreadSdks) {
    struct Case {
        CallbackThread thread;
        bool expectMain;
    };
    for (const Case c : {Case{CallbackThread::Main, true}, Case{CallbackThread::Sdk, false}}) {
        TestRuntime rt;
        SdkDispatcher dispatcher(rt.GetRuntime(), c.thread);
        // Atomic because the callback may write it from another thread while the main thread polls
        // it. Zero means no answer yet.
        std::atomic<int> state{0}; // 1: on main, 2: on another thread
        dispatcher.Deliver(ScriptedAnswer::Succeed().OnWorker(), [&] { state = rt.GetRuntime().IsMainThread() ? 1 : 2; });
        ASSERT_TRUE(rt.RunUntil([&] { return state.load() != 0; }));
        EXPECT_EQ(state.load(), c.expectMain ? 1 : 2);
    }
}

TEST(SdkDispatcherTests, CallbacksPendingWhenTheDispatcherGoesAreDropped) {
    TestRuntime rt;
    bool called = false;
    {
        SdkDispatcher dispatcher(rt.GetRuntime(), CallbackThread::Main);
        dispatcher.Deliver(ScriptedAnswer::Succeed(), [&] { called = true; });
        dispatcher.After(1.0f, [&] { called = true; });
    }
    // Two seconds pass both the next-frame answer and the one second timer.
    rt.RunFor(2.0f);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace platform
