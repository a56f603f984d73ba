#pragma once

#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "testkit/LogCapture.h"

#include <chrono>
#include <functional>
#include <memory>

namespace testkit {

// A runtime on a ManualClock for tests: current (with its clock as engine::Clock) while it lives,
// both restored afterwards, and the engine log captured. Frames are as long as the test says;
// nothing waits on real time.
class TestRuntime {
public:
    // quietLog: keep captured log lines off stderr.
    explicit TestRuntime(bool quietLog = true, engine::RuntimeOptions options = {});
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    static constexpr float kFrame = 1.0f / 60.0f;

    // Advances the clock, then runs one frame.
    void Step(float seconds = kFrame);
    void StepFrames(int frames, float seconds = kFrame);
    // Steps frames of the given length until at least `seconds` of clock time has passed.
    void RunFor(float seconds, float frameSeconds = kFrame);
    // Steps frames until the predicate holds (checked before each frame and after the last);
    // returns whether it did within maxFrames. While work is out on the worker pool and nothing
    // has come back yet, it blocks until a worker posts or finishes instead of spinning frames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000, float frameSeconds = kFrame);

    void SetTimeScale(float scale) { runtime_->SetTimeScale(scale); }
    void SetUtcNow(std::chrono::system_clock::time_point now) { clock_->SetUtcNow(now); }

    engine::Runtime& GetRuntime() { return *runtime_; }
    engine::ManualClock& Clock() { return *clock_; }
    LogCapture& Log() { return log_; }
    int FrameCount() const { return runtime_->FrameCount(); }

private:
    LogCapture log_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<engine::IClock> previousClock_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace testkit
