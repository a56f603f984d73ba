// Costs of the task machinery on a manual clock: awaiting a finished task, a one-frame yield, and
// one frame of the scheduler with many pending timed waits of which a few are due.
#include "engine/runtime/Runtime.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace engine;
using std::chrono::nanoseconds;

constexpr nanoseconds kFrame{16'666'667};

Task<int> Finished(int value) { co_return value; }

Task<int> AwaitsFinished(int value) { co_return co_await Finished(value) + 1; }

void BM_TaskAwaitingCompletedTask(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        auto task = AwaitsFinished(i++);
        benchmark::DoNotOptimize(task.GetResult());
    }
}
BENCHMARK(BM_TaskAwaitingCompletedTask);

Task<void> YieldOnce() { co_await Yield(); }

void BM_TaskYieldOverOneFrame(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    for (auto _ : state) {
        auto task = YieldOnce();
        clock->Advance(kFrame);
        runtime.Step();
        benchmark::DoNotOptimize(task.IsCompleted());
    }
}
BENCHMARK(BM_TaskYieldOverOneFrame);

// Waits forever in a loop of `period`, so the number pending stays constant.
Task<void> Ticker(nanoseconds offset, nanoseconds period, long& resumes) {
    co_await Delay(offset);
    for (;;) {
        ++resumes;
        co_await Delay(period);
    }
}

// Arguments: pending waits, waits due per frame. Each ticker waits `pending / due` frames, the
// tickers staggered so that `due` of them come due every frame.
void BM_SchedulerFrameWithTimedWaits(benchmark::State& state) {
    const auto pending = state.range(0);
    const auto duePerFrame = state.range(1);
    const auto framesPerCycle = pending / duePerFrame;
    auto clock = std::make_shared<ManualClock>();
    long resumes = 0;
    {
        Runtime runtime(clock);
        std::vector<Task<void>> tickers;
        for (long i = 0; i < pending; ++i) {
            tickers.push_back(Ticker(kFrame * (i % framesPerCycle), kFrame * framesPerCycle, resumes));
        }
        for (long f = 0; f < framesPerCycle; ++f) { // settle into the steady state
            clock->Advance(kFrame);
            runtime.Step();
        }
        resumes = 0;
        for (auto _ : state) {
            clock->Advance(kFrame);
            runtime.Step();
        }
        state.counters["pending"] = static_cast<double>(runtime.GetScheduler().PendingWaitCount());
        state.counters["due/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
        state.counters["ns/due wait"] = benchmark::Counter(static_cast<double>(resumes),
                                                          benchmark::Counter::kIsRate |
                                                              benchmark::Counter::kInvert);
    } // the runtime destroys the tickers' frames
}
BENCHMARK(BM_SchedulerFrameWithTimedWaits)
    ->Args({10'000, 100}) // 1% due
    ->Args({100, 1})      // 1% due
    ->Args({10'000, 1});  // as few due as the small case, a hundred times more pending

} // namespace
