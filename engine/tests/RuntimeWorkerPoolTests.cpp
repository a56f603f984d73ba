/*
 * Exercises WorkerPool with real threads, plus one check that a test runtime waits for its
 * workers. Each test posts closures that capture locals by reference, so it waits on a latch,
 * Shutdown or RunUntil before those locals go out of scope. Values that cross threads are atomics,
 * and latches fix the order in which the threads proceed.
 */
#include "engine/core/Exceptions.h"
#include "testkit/LogCapture.h"
#include "engine/runtime/WorkerPool.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>

namespace engine {
namespace {

TEST(RuntimeWorkerPoolTests, RunsWorkOnItsThreadsAndLogsFailures) {
    testkit::LogCapture log;
    WorkerPool pool(2);
    EXPECT_EQ(pool.ThreadCount(), 2u);
    std::latch done(2);
    std::atomic<bool> onWorker{false};
    pool.Post([&] {
        onWorker = pool.IsWorkerThread();
        done.count_down();
    });
    pool.Post([&] {
        // Counting down before the throw matters: a throw first would leave the latch at 1 and
        // done.wait() would block forever.
        done.count_down();
        throw FormatException("worker broke");
    });
    done.wait();
    pool.Shutdown(); // joins: the throwing item has finished and been logged
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(pool.IsWorkerThread());
    EXPECT_TRUE(log.Contains(LogSeverity::Exception, "FormatException: worker broke"));
    EXPECT_THROW(pool.Post([] {}), ObjectDisposedException);
}

TEST(RuntimeWorkerPoolTests, ShutdownFinishesRunningWorkAndDropsTheRest) {
    WorkerPool pool(1);
    std::latch started(1);
    std::atomic<bool> release{false};
    std::atomic<bool> firstFinished{false};
    std::atomic<bool> secondRan{false};
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;

    pool.Post([&] {
        started.count_down();
        while (!release) std::this_thread::yield();
        firstFinished = true;
    });
    // Captured by value, so once the local pointer is reset the queued closure is the sole owner
    // of the int, and watch tells whether that closure still exists.
    pool.Post([&secondRan, captured] { secondRan = true; });
    captured.reset();
    // The single worker is now inside the first item, so the second is certain to be still queued
    // when Shutdown begins.
    started.wait();

    // Shutdown joins the worker, which spins until release is set; calling it on this thread would
    // deadlock.
    std::thread stopper([&] { pool.Shutdown(); });
    // Once the pool refuses work it is stopping; only then let the running item end.
    WorkItem probe(std::function<void()>([] {}));
    while (pool.TryPost(probe)) {
        std::this_thread::yield();
    }
    release = true;
    stopper.join();

    EXPECT_TRUE(firstFinished);
    EXPECT_FALSE(secondRan);
    EXPECT_TRUE(watch.expired()); // the dropped item was destroyed, not leaked
}

TEST(RuntimeWorkerPoolTests, ThreadCountIsSettableUntilStarted) {
    WorkerPool pool;
    EXPECT_GE(pool.ThreadCount(), 1u);
    pool.SetThreadCount(3);
    EXPECT_EQ(pool.ThreadCount(), 3u);
    std::latch ran(1);
    pool.Post([&] { ran.count_down(); });
    ran.wait();
    EXPECT_THROW(pool.SetThreadCount(4), InvalidOperationException);
}

TEST(RuntimeWorkerPoolTests, RunUntilWaitsForWorkersInsteadOfSpinningFrames) {
    testkit::TestRuntime rt(true, RuntimeOptions{.workerThreads = 1});
    std::atomic<bool> done{false};
    rt.GetRuntime().Pool().Post([&] { done = true; });
    EXPECT_TRUE(rt.RunUntil([&] { return done.load(); }, 1));
}

} // namespace
} // namespace engine
