/*
 * Drives an engine runtime by a hand-advanced clock. Every stepping method ends in Step, which
 * moves the clock before running the frame, so the frame sees the new time. The constructor swaps
 * in the current clock and the destructor puts the previous one back.
 */
#include "testkit/TestRuntime.h"

#include <cmath>

namespace testkit {

using engine::ManualClock;
using engine::RuntimeOptions;

namespace {
std::chrono::nanoseconds ToNanoseconds(float seconds) {
    return std::chrono::nanoseconds(std::llround(static_cast<double>(seconds) * 1e9));
}
} // namespace

TestRuntime::TestRuntime(bool quietLog, RuntimeOptions options)
    : log_(quietLog),
      clock_(std::make_shared<ManualClock>()),
      previousClock_(engine::Clock::CurrentShared()) {
    // Set before the runtime is made, after the initializer list has saved the previous clock.
    engine::Clock::SetCurrent(clock_);
    options.makeCurrent = true;
    runtime_ = std::make_unique<engine::Runtime>(clock_, options);
}

TestRuntime::~TestRuntime() {
    // The runtime goes first: frames it destroys may still log or read the clock.
    runtime_.reset();
    engine::Clock::SetCurrent(previousClock_);
}

void TestRuntime::Step(float seconds) {
    clock_->Advance(ToNanoseconds(seconds));
    runtime_->Step();
}

void TestRuntime::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        Step(seconds);
    }
}

void TestRuntime::RunFor(float seconds, float frameSeconds) {
    const auto total = ToNanoseconds(seconds).count();
    const auto step = ToNanoseconds(frameSeconds).count();
    // Guards the division below against a frame length that rounds to zero nanoseconds.
    if (step <= 0) {
        return;
    }
    // Rounds up in whole nanoseconds: 1 second in 0.3 second frames takes 4 frames, not 3.
    StepFrames(static_cast<int>((total + step - 1) / step), frameSeconds);
}

bool TestRuntime::RunUntil(const std::function<bool()>& predicate, int maxFrames, float frameSeconds) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (predicate()) {
            return true;
        }
        if (runtime_->Pool().OutstandingCount() > 0 && !runtime_->GetScheduler().HasRemotePosts()) {
            runtime_->WaitForWorkerActivity();
        }
        Step(frameSeconds);
    }
    return predicate();
}

} // namespace testkit
