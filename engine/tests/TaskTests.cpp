/*
 * Checks the task type itself: running up to the first suspension, passing on results and
 * failures, reporting failures nobody looked at, sharing one result, completing by hand, and
 * freeing suspended coroutines. Tests whose tasks finish inside the call, or are completed through
 * a TaskCompletionSource, can do without frames, and several build no runtime at all. Those that
 * wait on a frame or a delay build a TestRuntime and step it. The last group counts live objects
 * inside coroutine frames to show that teardown destroys frames that never resumed.
 */
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using testkit::TestRuntime;

Task<int> Constant(int value) { co_return value; }

// Notes whether the inner task was unfinished before awaiting it. The inner one never suspends, so
// it is already complete here.
Task<int> Doubled(int value, bool& suspended) {
    auto inner = Constant(value);
    suspended = !inner.IsCompleted();
    co_return 2 * co_await inner;
}

Task<void> Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await Yield();
    log.push_back("resumed");
}

Task<int> Fails(std::string message) {
    throw FormatException(message);
    // Never reached, but its presence makes the function a coroutine. Without it the exception
    // would leave the call directly instead of being stored in the returned task.
    co_return 0;
}

Task<void> Canceled() {
    throw OperationCanceledException();
    // Needed for the same reason: it turns the throw into the outcome of the task.
    co_return;
}

TEST(TaskTests, RunsSynchronouslyUntilItsFirstSuspension) {
    TestRuntime rt;
    std::vector<std::string> log;
    auto task = Steps(log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Asking a pending task for its result throws at once; it does not block until there is one.
    EXPECT_THROW(task.GetResult(), InvalidOperationException);
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskTests, AwaitingACompletedTaskDoesNotSuspend) {
    bool suspended = true;
    auto task = Doubled(21, suspended);
    EXPECT_FALSE(suspended);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);
}

// The failure held by the inner task is thrown again at the await, so an ordinary catch around it
// works. The task is taken by value, which makes this frame its owner.
Task<std::string> Describe(Task<int> inner) {
    try {
        co_return std::to_string(co_await std::move(inner));
    } catch (const FormatException& e) {
        co_return std::string("caught ") + e.what();
    }
}

TEST(TaskTests, AwaitRethrowsTheFailure) {
    auto task = Describe(Fails("bad number"));
    EXPECT_EQ(task.GetResult(), "caught bad number");
    auto direct = Fails("again");
    EXPECT_TRUE(direct.IsFaulted());
    EXPECT_THROW(direct.GetResult(), FormatException);
}

TEST(TaskTests, ReadyMadeTasks) {
    EXPECT_EQ(Task<int>::FromResult(7).GetResult(), 7);
    EXPECT_TRUE(Task<void>::CompletedTask().IsCompletedSuccessfully());
    auto failed = Task<int>::FromException(std::make_exception_ptr(KeyNotFoundException("k")));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failed.GetResult(), KeyNotFoundException);
    auto canceled = Task<void>::FromCanceled();
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_THROW(canceled.GetResult(), OperationCanceledException);
    // A faulted task needs an exception to rethrow, so a null pointer is refused when the task is
    // made.
    EXPECT_THROW((void)Task<int>::FromException(nullptr), ArgumentNullException);
}

TEST(TaskTests, UnwatchedFailuresReachTheLogExceptCancellation) {
    testkit::LogCapture log;
    // The call has already failed by the time it is forgotten, so the log entry is there without
    // any frame being run.
    Fails("forgotten").Forget();
    EXPECT_EQ(log.Count(LogSeverity::Exception, "FormatException: forgotten"), 1u);

    { auto dropped = Fails("dropped"); }
    EXPECT_EQ(log.Count(LogSeverity::Exception, "FormatException: dropped"), 1u);

    {
        auto watched = Fails("watched");
        // Reading the result counts as having seen the failure, so destroying the task afterwards
        // logs nothing.
        EXPECT_THROW(watched.GetResult(), FormatException);
    }
    EXPECT_EQ(log.Count("watched"), 0u);

    Canceled().Forget();
    // The two entries are the forgotten and the dropped failure; the cancelled task added none.
    EXPECT_TRUE(log.Entries(LogSeverity::Exception).size() == 2u);
}

Task<void> FailLater(std::string message) {
    co_await NextFrame();
    throw InvalidOperationException(message);
}

TEST(TaskTests, AForgottenTaskFailingLaterIsLoggedOnce) {
    TestRuntime rt;
    FailLater("late failure").Forget();
    // The task is still suspended, so there is no failure to report yet. It throws in the next
    // frame, with no one holding the task.
    EXPECT_FALSE(rt.Log().Contains("late failure"));
    rt.StepFrames(3);
    EXPECT_EQ(rt.Log().Count(LogSeverity::Exception, "InvalidOperationException: late failure"), 1u);
}

// The await binds tighter than the addition, so this adds one to the awaited value.
Task<int> AddOne(SharedTask<int> shared) { co_return co_await shared + 1; }

TEST(TaskTests, SharedTaskGivesEveryAwaiterTheResult) {
    TestRuntime rt;
    TaskCompletionSource<int> source;
    auto shared = source.Task().Share();
    auto a = AddOne(shared);
    auto b = AddOne(shared);
    EXPECT_FALSE(a.IsCompleted());
    // Both waiters resume inside this call, which is why their results can be read without
    // stepping a frame: 41 + 1 = 42.
    source.TrySetResult(41);
    EXPECT_EQ(a.GetResult(), 42);
    EXPECT_EQ(b.GetResult(), 42);
    EXPECT_EQ(shared.GetResult(), 41);
    // Awaiting after completion works too.
    EXPECT_EQ(AddOne(shared).GetResult(), 42);
}

TEST(TaskTests, SharedTaskGivesEveryAwaiterTheSameFailure) {
    TestRuntime rt;
    TaskCompletionSource<int> source;
    auto shared = source.Task().Share();
    auto a = AddOne(shared);
    auto b = AddOne(shared);
    source.TrySetException(std::make_exception_ptr(FormatException("shared failure")));
    EXPECT_THROW(a.GetResult(), FormatException);
    EXPECT_THROW(b.GetResult(), FormatException);
    // The waiters' results were read above, so the failure counts as seen in the shared task and
    // in both of theirs.
    EXPECT_FALSE(rt.Log().Contains("shared failure"));
}

TEST(TaskTests, CompletionSourceCompletesOnce) {
    TaskCompletionSource<std::string> source;
    auto task = source.Task();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(source.TrySetResult("first"));
    // The first completion wins. Later attempts return false and leave the stored result alone,
    // whatever outcome they carry.
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(task.GetResult(), "first");

    TaskCompletionSource<void> canceled;
    EXPECT_TRUE(canceled.TrySetCanceled());
    // The task is taken after the source was completed, and it still shows the outcome.
    EXPECT_TRUE(canceled.Task().IsCanceled());

    TaskCompletionSource<void> failed;
    EXPECT_TRUE(failed.TrySetException(std::make_exception_ptr(FormatException("x"))));
    auto failedTask = failed.Task();
    EXPECT_TRUE(failedTask.IsFaulted());
    EXPECT_THROW(failedTask.GetResult(), FormatException);
}

Task<std::thread::id> ResumedOn(Task<int> task) {
    co_await task;
    co_return std::this_thread::get_id();
}

// Setting the result resumes the waiter on the spot, on the thread that sets it. A caller must
// therefore expect foreign code to run inside that call.
TEST(TaskTests, ContinuationsResumeOnTheCompletingThread) {
    TaskCompletionSource<int> source;
    auto waiter = ResumedOn(source.Task());
    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        source.TrySetResult(1);
    });
    thread.join();
    EXPECT_EQ(waiter.GetResult(), worker);
}

// Counts live instances, so a test can see that every frame local was released.
struct Tracked {
    explicit Tracked(int& live) : live(live) { ++live; }
    // A copy would lower the count on destruction without having raised it, so copying is ruled
    // out.
    Tracked(const Tracked&) = delete;
    ~Tracked() { --live; }
    int& live;
};

// The awaited task is a by-value parameter, so it lives in this coroutine's frame and is released
// along with it.
Task<void> WaitsForever(int& live, Task<int> on) {
    Tracked local(live);
    co_await on;
}

Task<int> DelaysLong(int& live) {
    Tracked local(live);
    co_await Delay(std::chrono::hours(1));
    co_return 1;
}

// Holds two live objects while suspended: its own and the one in the inner coroutine.
Task<void> ChainOnDelay(int& live) {
    Tracked local(live);
    auto inner = DelaysLong(live);
    co_await inner;
}

Task<void> WaitsOnWhenAll(int& live, Task<int> a, Task<int> b) {
    Tracked local(live);
    co_await WhenAll(std::move(a), std::move(b));
}

// The predicate never holds and the test never cancels the token, so what frees this frame is the
// teardown.
Task<void> WaitsOnEverythingElse(int& live, CancellationToken token) {
    Tracked local(live);
    co_await WaitUntil([] { return false; }, LoopTiming::LateUpdate, token);
}

// Declared outside the block, the counter and the held task outlive the runtime. The counter has
// to, because frame locals lower it during teardown.
TEST(TaskTests, RuntimeDestroyedWithSuspendedTasksReleasesEverything) {
    int live = 0;
    auto survivor = std::make_unique<Task<void>>();
    {
        TestRuntime rt;
        ChainOnDelay(live).Forget();
        *survivor = ChainOnDelay(live); // still held when the runtime goes
        WaitsOnWhenAll(live, DelaysLong(live), DelaysLong(live)).Forget();
        CancellationTokenSource source;
        WaitsOnEverythingElse(live, source.Token()).Forget();
        auto handle = rt.GetRuntime().AddPhaseHandler(FramePhase::Update, [] {});
        rt.StepFrames(3);
        // Two from the forgotten chain, two from the held one, three from WhenAll with its two
        // delays, and one from the predicate wait.
        EXPECT_EQ(live, 8);
    }
    EXPECT_EQ(live, 0);
    // The held task never completed; it reads as cancelled, and waiting on it ends at once.
    EXPECT_TRUE(survivor->IsCanceled());
    // Destroys the task after its runtime is gone, so this must work without one.
    survivor.reset();
}

TEST(TaskTests, DroppedCompletionSourceReleasesItsWaiters) {
    int live = 0;
    {
        TaskCompletionSource<int> source;
        WaitsForever(live, source.Task()).Forget();
        EXPECT_EQ(live, 1);
    }
    // The forgotten waiter had no other owner, so its frame has to go when the source is destroyed
    // without a result.
    EXPECT_EQ(live, 0);
}

} // namespace
} // namespace engine
