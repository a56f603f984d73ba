/*
 * Checks when and on which thread the runtime's scheduler runs queued work. A test builds a
 * TestRuntime, queues callbacks that note their effect in local variables, then steps frames by
 * hand, so time moves only as far as the test asks. Waits are due at a time or a frame number,
 * while posts run at a named point of the frame. The callbacks capture those locals by reference,
 * so the stepping has to happen while they are in scope.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/runtime/Scheduler.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {
namespace {

using testkit::TestRuntime;

WorkItem Callback(std::function<void()> f) { return WorkItem(std::move(f)); }

TEST(SchedulerTests, TimedWaitsRunInDueOrderAndTiesInOrderMade) {
    TestRuntime rt;
    auto& scheduler = rt.GetRuntime().GetScheduler();
    Random random(7);
    std::vector<std::pair<std::int64_t, int>> expected;
    std::vector<std::pair<std::int64_t, int>> ran;
    for (int i = 0; i < 500; ++i) {
        const std::int64_t due = random.Range(0, 50) * 10'000'000LL; // ties are common
        expected.emplace_back(due, i);
        // Due times are in nanoseconds: the largest is about 0.5 s, and 60 frames of 0.01 s cover
        // 0.6 s, so the queue must end empty. The index is captured by value because the callback
        // runs after the loop.
        scheduler.ScheduleAt(DelayType::UnscaledDeltaTime, due, LoopTiming::Update,
                             Callback([&ran, due, i] { ran.emplace_back(due, i); }));
    }
    // The stable sort keeps equal due times in insertion order, which is the tie rule the
    // scheduler has to match.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    rt.StepFrames(60, 0.01f);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

TEST(SchedulerTests, AFramePopsOnlyWhatIsDue) {
    TestRuntime rt;
    auto& scheduler = rt.GetRuntime().GetScheduler();
    int ran = 0;
    for (int i = 1; i <= 100; ++i) {
        scheduler.ScheduleAtFrame(i, LoopTiming::Update, Callback([&] { ++ran; }));
    }
    // Frames 1 to 10 pass, so ten waits run and those for frames 11 to 100 stay pending.
    rt.StepFrames(10);
    EXPECT_EQ(ran, 10);
    EXPECT_EQ(scheduler.PendingWaitCount(), 90u);
}

TEST(SchedulerTests, CancelledWaitsNeverRunAndTheirTombstonesAreReclaimed) {
    TestRuntime rt;
    auto& scheduler = rt.GetRuntime().GetScheduler();
    int ran = 0;
    std::vector<WaitTicket> tickets;
    for (int i = 0; i < 1000; ++i) {
        tickets.push_back(scheduler.ScheduleAt(DelayType::DeltaTime, 1'000'000'000LL + i, LoopTiming::Update,
                                               Callback([&] { ++ran; })));
    }
    // Three of every four tickets are cancelled, 750 in total, leaving indexes 0, 4, 8 and so on.
    for (int i = 0; i < 1000; i += 4) {
        EXPECT_TRUE(tickets[i + 1].TryCancel());
        EXPECT_TRUE(tickets[i + 2].TryCancel());
        EXPECT_TRUE(tickets[i + 3].TryCancel());
    }
    EXPECT_FALSE(tickets[1].TryCancel());
    EXPECT_FALSE(tickets[1].IsPending());
    // One frame is far short of the 1 s due time, so a count of 250 comes from cancelling, not
    // from work having run.
    rt.Step();
    EXPECT_EQ(scheduler.PendingWaitCount(), 250u);
    rt.StepFrames(70);
    EXPECT_EQ(ran, 250);
    EXPECT_FALSE(tickets[0].TryCancel()); // already ran
}

TEST(SchedulerTests, PostsFromOtherThreadsRunOnTheMainThreadAtTheirTiming) {
    TestRuntime rt;
    auto& scheduler = rt.GetRuntime().GetScheduler();
    std::vector<std::thread::id> ranOn;
    std::vector<LoopTiming> order;
    std::thread worker([&] {
        scheduler.Post(LoopTiming::LateUpdate, Callback([&] {
            ranOn.push_back(std::this_thread::get_id());
            order.push_back(LoopTiming::LateUpdate);
        }));
        // Posted second but expected first: the point in the frame decides the order across
        // timings, not the order of posting.
        scheduler.Post(LoopTiming::Input, Callback([&] {
            ranOn.push_back(std::this_thread::get_id());
            order.push_back(LoopTiming::Input);
        }));
    });
    worker.join();
    EXPECT_TRUE(scheduler.HasRemotePosts());
    rt.Step();
    EXPECT_EQ(order, (std::vector<LoopTiming>{LoopTiming::Input, LoopTiming::LateUpdate}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    EXPECT_FALSE(scheduler.HasRemotePosts());
}

TEST(SchedulerTests, WorkQueuedAtAPointRunsAtTheNextOne) {
    TestRuntime rt;
    auto& scheduler = rt.GetRuntime().GetScheduler();
    std::vector<int> frames;
    // The lambda refers to itself by reference, so this variable must outlive the queued copies.
    // If a repost ran at the same point, the list would read 1, 1, 1.
    std::function<void()> again = [&] {
        frames.push_back(rt.FrameCount());
        if (frames.size() < 3) scheduler.Post(LoopTiming::Update, Callback(again));
    };
    scheduler.Post(LoopTiming::Update, Callback(again));
    rt.StepFrames(5);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

TEST(SchedulerTests, ThrowingWorkIsLoggedAndTheRestRuns) {
    TestRuntime rt;
    auto& scheduler = rt.GetRuntime().GetScheduler();
    bool ran = false;
    scheduler.Post(LoopTiming::Update, Callback([] { throw FormatException("work broke"); }));
    scheduler.Post(LoopTiming::Update, Callback([&] { ran = true; }));
    rt.Step();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(rt.Log().Contains(LogSeverity::Exception, "FormatException: work broke"));
}

TEST(SchedulerTests, SchedulingOffTheMainThreadIsRefused) {
    TestRuntime rt;
    bool refused = false;
    std::thread worker([&] {
        // Caught on the worker itself, because an exception leaving a thread function ends the
        // process.
        try {
            rt.GetRuntime().GetScheduler().ScheduleAtFrame(5, LoopTiming::Update, Callback([] {}));
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
}

} // namespace
} // namespace engine
