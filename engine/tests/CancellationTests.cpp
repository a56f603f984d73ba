/*
 * Checks how cancelling a source ends frame-based waits, and the rules for tokens, callbacks,
 * linked sources and timed cancels. The coroutines run on a runtime that the tests step by hand,
 * and write down when and how they resumed. Cancelling does not resume a suspended coroutine on
 * the spot: its wait ends when the runtime next reaches the point it waits for, so a test must
 * step after the cancel. Timed cancels advance with the same steps. Two tests use real threads,
 * one to cancel a wait from a worker and one to dispose a callback while it runs.
 */
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Cancellation.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testkit::TestRuntime;

// What a watched coroutine saw when its wait ended. A frame of -1 means that it has not resumed
// yet.
struct Outcome {
    int frame = -1;
    bool canceled = false;
    std::optional<FramePhase> phase;
};

// Runs at once up to its first suspension, without being awaited. It catches the cancellation, so
// the task itself completes successfully and the result is read from the outcome, which is held by
// reference and must outlive the task.
Task<void> DelayWatched(CancellationToken token, Outcome& outcome,
                        DelayType type = DelayType::DeltaTime) {
    try {
        co_await Delay(10s, type, LoopTiming::Update, token);
    } catch (const OperationCanceledException&) {
        outcome.canceled = true;
    }
    outcome.frame = Time::FrameCount();
    outcome.phase = Runtime::RequireCurrent().CurrentPhase();
}

TEST(CancellationTests, CancelEndsADelayWithOperationCanceled) {
    TestRuntime rt;
    CancellationTokenSource source;
    Outcome outcome;
    auto task = DelayWatched(source.Token(), outcome);
    rt.StepFrames(2);
    source.Cancel();
    EXPECT_EQ(outcome.frame, -1); // resumes at the wait's next point, not inside Cancel()
    rt.Step();
    EXPECT_TRUE(outcome.canceled);
    // Two frames ran before the cancel, so the wait ends in frame 3, in the Update phase it was
    // waiting for.
    EXPECT_EQ(outcome.frame, 3);
    EXPECT_EQ(outcome.phase, FramePhase::Update);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The cancelled delay must not stay in the scheduler until its ten seconds are over.
    EXPECT_EQ(rt.GetRuntime().GetScheduler().PendingWaitCount(), 0u);
}

TEST(CancellationTests, CancelBeforeTheWaitsPointResumesItThatFrame) {
    TestRuntime rt;
    CancellationTokenSource source;
    Outcome outcome;
    auto task = DelayWatched(source.Token(), outcome);
    // Input runs before Update in a frame, so a cancel made here is seen by the delay's Update
    // point in the same frame 2.
    auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::Input, [&] {
        if (Time::FrameCount() == 2) source.Cancel();
    });
    rt.StepFrames(2);
    EXPECT_TRUE(outcome.canceled);
    EXPECT_EQ(outcome.frame, 2);
}

TEST(CancellationTests, CancelledWaitDoesNotCompleteEvenWhenDueTheSameFrame) {
    TestRuntime rt;
    CancellationTokenSource source;
    Outcome outcome;
    auto task = DelayWatched(source.Token(), outcome);
    // Raises the limit on a frame's delta, so that the 9.99 s step counts in full and leaves the
    // delay just short of its 10 s.
    rt.GetRuntime().SetMaximumDeltaTime(100.0f);
    rt.Step(9.99f);
    EXPECT_EQ(outcome.frame, -1);
    auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::Input, [&] { source.Cancel(); });
    rt.Step(1.0f); // the delay is due this frame, but cancelled before its point
    EXPECT_TRUE(outcome.canceled);
}

TEST(CancellationTests, AlreadyCancelledTokenThrowsWithoutSuspending) {
    TestRuntime rt;
    CancellationTokenSource source;
    source.Cancel();
    Outcome outcome;
    auto task = DelayWatched(source.Token(), outcome);
    EXPECT_TRUE(outcome.canceled);
    // No frame has been stepped, so frame 0 shows that the coroutine ran through to its end inside
    // the call.
    EXPECT_EQ(outcome.frame, 0);
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}

// Lets the cancellation escape, unlike the watched delay, so that the forgotten task really ends
// with the exception.
Task<void> ForgottenCancelled(CancellationToken token) { co_await NextFrame(token); }

TEST(CancellationTests, ACancelledForgottenTaskIsNotLogged) {
    TestRuntime rt;
    CancellationTokenSource source;
    ForgottenCancelled(source.Token()).Forget();
    source.Cancel();
    rt.StepFrames(2);
    // An exception that leaves a forgotten task would have no one to catch it; a cancellation is
    // an expected end and must not show up as an error.
    EXPECT_TRUE(rt.Log().Entries(LogSeverity::Exception).empty());
}

TEST(CancellationTests, NoneCanNeverBeCancelled) {
    const auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool ran = false;
    // Registering on the none token is allowed and gives a registration whose callback is not run.
    auto registration = none.Register([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST(CancellationTests, RegistrationsRunOnceInOrderAndUnregisterOnDestruction) {
    CancellationTokenSource source;
    std::vector<int> calls;
    auto first = source.Token().Register([&] { calls.push_back(1); });
    CancellationTokenRegistration dropped = source.Token().Register([&] { calls.push_back(2); });
    // A throwing callback is logged and must not keep the later ones from running, which is why 3
    // still follows 1 in the list.
    auto throwing = source.Token().Register([] { throw FormatException("callback broke"); });
    auto last = source.Token().Register([&] { calls.push_back(3); });
    dropped.Dispose();
    testkit::LogCapture log;
    source.Cancel();
    // The second cancel does nothing: callbacks that have run are not run again.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(LogSeverity::Exception, "callback broke"));
    // On a cancelled token a new callback runs at once.
    auto late = source.Token().Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
}

TEST(CancellationTests, LinkedSourceFollowsItsParents) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    linked.Cancel(); // a child's cancel does not reach its parents
    EXPECT_FALSE(a.IsCancellationRequested());

    // The first linked source is already cancelled, so a new one is needed to show that cancelling
    // just one parent is enough, and that the other parent is not touched.
    auto second = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    b.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    // Linking to a parent that is already cancelled gives a source that starts out cancelled.
    auto fromCancelled = CancellationTokenSource::CreateLinkedTokenSource(b.Token());
    EXPECT_TRUE(fromCancelled.IsCancellationRequested());
}

TEST(CancellationTests, DisposedLinkedSourceNoLongerFollows) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    // Taken before Dispose, so that the state can still be read through the token afterwards.
    auto token = linked.Token();
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_THROW(linked.Cancel(), ObjectDisposedException);
}

TEST(CancellationTests, CancelAfterUsesTheChosenTimeBase) {
    TestRuntime rt;
    // With the time scale at 0, scaled time stands still and only unscaled timers can run out.
    rt.SetTimeScale(0.0f);
    CancellationTokenSource unscaled;
    CancellationTokenSource scaled;
    unscaled.CancelAfter(500ms);
    scaled.CancelAfter(500ms, DelayType::DeltaTime);
    // A default step is 1/60 s, so 29 frames stay below 500 ms and the 30th reaches it.
    rt.StepFrames(29);
    EXPECT_FALSE(unscaled.IsCancellationRequested());
    rt.Step();
    EXPECT_TRUE(unscaled.IsCancellationRequested());
    rt.StepFrames(100);
    EXPECT_FALSE(scaled.IsCancellationRequested());
}

TEST(CancellationTests, CancelAfterAgainReplacesTheTimer) {
    TestRuntime rt;
    CancellationTokenSource source;
    source.CancelAfter(100ms);
    source.CancelAfter(1000ms);
    // Well past the first 100 ms timer, which would have fired by now if the second call had not
    // replaced it.
    rt.RunFor(0.5f);
    EXPECT_FALSE(source.IsCancellationRequested());
    rt.RunFor(0.5f);
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource now;
    // A zero delay cancels inside the call, without waiting for a frame.
    now.CancelAfter(0);
    EXPECT_TRUE(now.IsCancellationRequested());
    EXPECT_THROW(now.CancelAfter(-1), ArgumentOutOfRangeException);
}

TEST(CancellationTests, DestroyedSourceStopsItsTimer) {
    TestRuntime rt;
    // Declared outside the block so that it outlives the source and can show that no late cancel
    // arrives.
    CancellationToken token;
    {
        CancellationTokenSource source;
        token = source.Token();
        source.CancelAfter(100ms);
    }
    rt.RunFor(1.0f);
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_EQ(rt.GetRuntime().GetScheduler().PendingWaitCount(), 0u);
}

TEST(CancellationTests, CancelFromAWorkerEndsTheWaitOnTheMainThread) {
    TestRuntime rt;
    CancellationTokenSource source;
    Outcome outcome;
    std::thread::id resumedOn;
    // The lambda takes parameters and captures nothing, because the lambda object is gone after
    // this statement while the coroutine is still suspended. Parameters are kept in the
    // coroutine's own frame; captures would dangle.
    auto task = [](CancellationToken token, Outcome& outcome, std::thread::id& on) -> Task<void> {
        co_await DelayWatched(token, outcome);
        on = std::this_thread::get_id();
    }(source.Token(), outcome, resumedOn);
    std::thread worker([&] { source.Cancel(); });
    // Cancel has fully returned on the worker before the main thread steps, so the thread recorded
    // below shows where the coroutine resumed, not where it was cancelled.
    worker.join();
    EXPECT_TRUE(rt.RunUntil([&] { return task.IsCompleted(); }, 2));
    EXPECT_TRUE(outcome.canceled);
    EXPECT_EQ(resumedOn, rt.GetRuntime().MainThreadId());
}

// True while the thread sleeps in the kernel (state S): a thread that runs or spins never does.
// Read with read(2): the file of a thread that just ended fails to read, which means "no".
bool Sleeping(pid_t thread) {
    const std::string path = "/proc/self/task/" + std::to_string(thread) + "/stat";
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    char buffer[512];
    const ssize_t size = read(fd, buffer, sizeof buffer);
    close(fd);
    if (size <= 0) return false;
    const std::string_view text(buffer, static_cast<std::size_t>(size));
    // The thread name stands in parentheses and may itself hold spaces or a closing parenthesis,
    // so the last one is searched for. The state letter follows after one space: in "12 (a) b) S
    // 1" this finds the one before " S".
    const auto name = text.rfind(')');
    return name != std::string_view::npos && name + 2 < text.size() && text[name + 2] == 'S';
}

// Dispose called from another thread must block until the running callback has finished, so that
// the caller may then destroy what the callback uses. The callback spins on a flag to hold that
// moment open.
TEST(CancellationTests, UnregisterWaitsForACallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    auto registration = source.Token().Register([&] {
        entered = true;
        while (!release) std::this_thread::yield();
        finished = true;
    });
    std::thread canceller([&] { source.Cancel(); });
    while (!entered) std::this_thread::yield();

    // The callback is released only once the disposing thread is asleep inside Dispose, or when
    // Dispose came back without waiting: either way Dispose is called while the callback runs.
    std::atomic<pid_t> disposerId{0};
    std::atomic<bool> returned{false};
    // Needs no atomic: the disposer writes it before it ends, and it is read only after the join.
    bool finishedWhenDisposeReturned = false;
    std::thread disposer([&] {
        disposerId = gettid();
        registration.Dispose();
        finishedWhenDisposeReturned = finished;
        returned = true;
    });
    while (disposerId == 0) std::this_thread::yield();
    while (!returned && !Sleeping(disposerId)) std::this_thread::yield();
    // Must come before the joins, since the callback, and with it both threads, waits for this
    // flag.
    release = true;
    disposer.join();
    canceller.join();
    EXPECT_TRUE(finishedWhenDisposeReturned);
}

} // namespace
} // namespace engine
