#pragma once

#include "engine/input/InputSystem.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FramePhase.h"
#include "engine/runtime/PhaseHandlers.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/WorkerPool.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

struct RuntimeOptions {
    // Become Runtime::Current() for this runtime's lifetime (the previous one comes back after).
    bool makeCurrent = true;
    // Worker pool size; 0 is one thread per hardware thread.
    std::size_t workerThreads = 0;
};

// The engine's main loop: the clock, the frame's time values, the phase handlers, the main-thread
// scheduler and the worker pool. The thread that constructs it is the main thread.
//
// One frame (Step) reads the clock once, clamps the unscaled delta to MaximumDeltaTime(), scales
// it by the time scale, moves due waits to their queues, then runs the phases:
//   Input        the queued input is applied, then input handlers, then Input continuations
//                (tasks see this frame's input)
//   FixedUpdate  zero or more fixed steps; each runs FixedUpdate continuations, then its handlers
//   Update       Update continuations, then update handlers
//   LateUpdate   late handlers, then LateUpdate continuations ("tasks resumed after late update")
//   EndOfFrame   EndOfFrame continuations, then end-of-frame handlers (deferred destroys), so
//                whatever an end-of-frame task destroys still goes in the same frame
class Runtime {
public:
    explicit Runtime(std::shared_ptr<IClock> clock, RuntimeOptions options = {});
    // Stops the pool, then destroys every pending wait: suspended tasks are destroyed with their
    // locals, never resumed.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The process's current runtime, or null.
    static Runtime* Current();
    // Throws InvalidOperationException when there is none.
    static Runtime& RequireCurrent();

    // Runs one frame. Main thread; not from inside a frame.
    void Step();
    // The game loop: frames until shouldStop() holds, paced to the target frame rate with real
    // waits on the clock. For a runtime on the system clock only.
    void Run(const std::function<bool()>& shouldStop);
    // Frames per second Run aims for; 0 or less runs as fast as it can.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }

    PhaseHandle AddPhaseHandler(FramePhase phase, std::function<void()> handler, int order = 0);
    // The phase running now, if a frame is running.
    std::optional<FramePhase> CurrentPhase() const { return phase_; }

    // What the runner and tests feed input into; engine::Input reads it.
    InputSystem& GetInput() { return input_; }
    Scheduler& GetScheduler() { return scheduler_; }
    WorkerPool& Pool() { return pool_; }
    IClock& GetClock() const { return *clock_; }
    const std::shared_ptr<IClock>& ClockShared() const { return clock_; }
    std::thread::id MainThreadId() const { return mainThread_; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

    // Frame time, read through engine::Time by the game. Main thread.
    float DeltaTime() const;
    float UnscaledDeltaTime() const { return Seconds(unscaledDelta_); }
    float ScaledTime() const;
    float UnscaledTime() const { return Seconds(unscaledTime_); }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);
    float FixedTime() const { return Seconds(fixedTime_); }
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);
    // Fixed steps one frame may run; the rest of a backlog is dropped rather than caught up.
    int MaximumFixedStepsPerFrame() const { return maximumFixedSteps_; }
    void SetMaximumFixedStepsPerFrame(int steps);
    bool InFixedTimeStep() const { return inFixedStep_; }
    float RealtimeSinceStartup() const { return Seconds(RealNanoseconds()); }
    int FrameCount() const { return static_cast<int>(frameCount_); }

    // A time base read in nanoseconds since start: the frame's scaled or unscaled time, or the
    // clock's real time now. What timed waits are keyed on.
    std::int64_t Now(DelayType base) const;
    std::int64_t FrameNumber() const { return frameCount_; }

    // Blocks until another thread posts work for the main thread or the worker pool has nothing
    // outstanding. Lets a test runtime wait for workers without sleeping; the game never calls it.
    void WaitForWorkerActivity();

private:
    static float Seconds(std::int64_t nanoseconds) { return static_cast<float>(nanoseconds * 1e-9); }
    std::int64_t RealNanoseconds() const { return (clock_->Monotonic() - start_).count(); }
    void RunFixedSteps();
    void NotifyActivity();

    std::shared_ptr<IClock> clock_;
    std::thread::id mainThread_;
    Runtime* previous_ = nullptr;
    bool madeCurrent_ = false;

    std::chrono::nanoseconds start_{};
    std::chrono::nanoseconds lastMonotonic_{};
    std::int64_t frameCount_ = 0;
    std::int64_t unscaledDelta_ = 0;
    std::int64_t scaledDelta_ = 0;
    std::int64_t unscaledTime_ = 0;
    std::int64_t scaledTime_ = 0;
    std::int64_t fixedTime_ = 0;
    std::int64_t fixedAccumulator_ = 0;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    std::int64_t fixedDelta_ = 0;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    std::int64_t maximumDelta_ = 0;
    int maximumFixedSteps_ = 50;
    bool inFixedStep_ = false;
    bool inFrame_ = false;
    int targetFrameRate_ = 60;
    std::optional<FramePhase> phase_;

    std::mutex wakeMutex_;
    std::condition_variable wakeCv_;
    std::shared_ptr<PhaseHandlers> handlers_;
    InputSystem input_;
    Scheduler scheduler_;
    WorkerPool pool_;
};

// Makes a runtime current for a scope, then puts the previous one back.
class RuntimeScope {
public:
    explicit RuntimeScope(Runtime& runtime);
    ~RuntimeScope();
    RuntimeScope(const RuntimeScope&) = delete;
    RuntimeScope& operator=(const RuntimeScope&) = delete;

private:
    Runtime* previous_;
};

} // namespace engine
