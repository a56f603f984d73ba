/*
 * Turns one clock reading per frame into integer nanosecond times, moves due waits into the
 * scheduler's queues, then interleaves scheduler points with phase handlers. Run repeats that step
 * and sleeps between frames, while worker activity comes back through NotifyActivity to wake a
 * blocked waiter. The current runtime is a process-wide atomic pointer; whoever replaces it
 * remembers the previous value and puts it back.
 */
#include "engine/runtime/Runtime.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace engine {

namespace {
std::atomic<Runtime*> g_current{nullptr};

// Rounds instead of truncating, because a float such as 0.02f lies just below its decimal value:
// it becomes 20,000,000 ns, where truncation would give 19,999,999.
std::int64_t ToNanoseconds(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e9)); }

// Keeps Step from being entered twice and clears the running phase however the frame ends.
struct FrameGuard {
    bool& inFrame;
    std::optional<FramePhase>& phase;
    ~FrameGuard() {
        inFrame = false;
        phase.reset();
    }
};
} // namespace

// The null check sits in the first member's initializer because start_ already reads the clock.
// The wake mutex and condition variable are declared before the scheduler and pool, so they exist
// before either callback can fire.
Runtime::Runtime(std::shared_ptr<IClock> clock, RuntimeOptions options)
    : clock_(clock ? std::move(clock) : throw ArgumentNullException("clock")),
      mainThread_(std::this_thread::get_id()),
      start_(clock_->Monotonic()),
      lastMonotonic_(start_),
      handlers_(std::make_shared<PhaseHandlers>()),
      scheduler_(mainThread_, [this] { NotifyActivity(); }),
      pool_(options.workerThreads, [this] { NotifyActivity(); }) {
    // These must be set before the first Step: with a zero fixedDelta_ the fixed-step loop would
    // reach its limit and then take a remainder by zero.
    fixedDelta_ = ToNanoseconds(fixedDeltaTime_);
    maximumDelta_ = ToNanoseconds(maximumDeltaTime_);
    if (options.makeCurrent) {
        previous_ = g_current.exchange(this);
        madeCurrent_ = true;
    }
}

Runtime::~Runtime() {
    pool_.Shutdown();
    scheduler_.Clear();
    handlers_->Clear();
    if (madeCurrent_) {
        Runtime* self = this;
        // Restores the previous runtime only if this one is still current. The exchange needs a
        // local pointer because it overwrites that argument on failure.
        g_current.compare_exchange_strong(self, previous_);
    }
}

Runtime* Runtime::Current() { return g_current.load(std::memory_order_acquire); }

Runtime& Runtime::RequireCurrent() {
    Runtime* runtime = Current();
    if (!runtime) {
        throw InvalidOperationException("There is no current runtime to wait on.");
    }
    return *runtime;
}

// The empty lock closes a gap: a waiter that has tested its condition but is not yet asleep still
// holds the mutex, so the notification cannot slip in between and be lost.
void Runtime::NotifyActivity() {
    { std::lock_guard lock(wakeMutex_); }
    wakeCv_.notify_all();
}

void Runtime::WaitForWorkerActivity() {
    std::unique_lock lock(wakeMutex_);
    wakeCv_.wait(lock, [this] { return scheduler_.HasRemotePosts() || pool_.OutstandingCount() == 0; });
}

PhaseHandle Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler, int order) {
    if (!handler) {
        throw ArgumentNullException("handler");
    }
    return handlers_->Add(phase, std::move(handler), order);
}

float Runtime::DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : Seconds(scaledDelta_); }

float Runtime::ScaledTime() const { return Seconds(inFixedStep_ ? fixedTime_ : scaledTime_); }

void Runtime::SetTimeScale(float scale) {
    // The negated comparison also rejects NaN. Zero is accepted and freezes scaled time while
    // unscaled time goes on.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        throw ArgumentOutOfRangeException("timeScale", std::to_string(scale));
    }
    timeScale_ = scale;
}

void Runtime::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentOutOfRangeException("fixedDeltaTime", std::to_string(seconds));
    }
    fixedDeltaTime_ = seconds;
    fixedDelta_ = ToNanoseconds(seconds);
}

void Runtime::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentOutOfRangeException("maximumDeltaTime", std::to_string(seconds));
    }
    maximumDeltaTime_ = seconds;
    maximumDelta_ = ToNanoseconds(seconds);
}

void Runtime::SetMaximumFixedStepsPerFrame(int steps) {
    if (steps < 1) {
        throw ArgumentOutOfRangeException("steps", std::to_string(steps));
    }
    maximumFixedSteps_ = steps;
}

// Scaled and unscaled time stay fixed for the whole frame, but Realtime reads the clock again on
// each call.
std::int64_t Runtime::Now(DelayType base) const {
    switch (base) {
    case DelayType::DeltaTime: return scaledTime_;
    case DelayType::UnscaledDeltaTime: return unscaledTime_;
    case DelayType::Realtime: return RealNanoseconds();
    }
    return scaledTime_;
}

void Runtime::Step() {
    if (!IsMainThread()) {
        throw InvalidOperationException("Frames run on the main thread.");
    }
    // Tested before the guard exists, so a nested call throws without clearing the outer frame's
    // state.
    if (inFrame_) {
        throw InvalidOperationException("A frame cannot be stepped from inside a frame.");
    }
    inFrame_ = true;
    FrameGuard guard{inFrame_, phase_};

    ++frameCount_;
    const auto now = clock_->Monotonic();
    // A clock that moves backwards gives a zero-length frame. With the default cap, a 500 ms stall
    // counts as about 333 ms, and at time scale 0.5 adds about 167 ms of scaled time.
    const std::int64_t raw = std::max<std::int64_t>(0, (now - lastMonotonic_).count());
    lastMonotonic_ = now;
    unscaledDelta_ = std::min(raw, maximumDelta_);
    scaledDelta_ = static_cast<std::int64_t>(std::llround(static_cast<double>(unscaledDelta_) * timeScale_));
    unscaledTime_ += unscaledDelta_;
    scaledTime_ += scaledDelta_;

    // Real time is passed unclamped. This runs once per frame, so a wait made later in the frame,
    // even with no delay, is collected next frame at the earliest.
    scheduler_.CollectDue(frameCount_, scaledTime_, unscaledTime_, (now - start_).count());

    phase_ = FramePhase::Input;
    input_.BeginFrame();
    handlers_->Run(FramePhase::Input);
    scheduler_.RunPoint(LoopTiming::Input);

    phase_ = FramePhase::FixedUpdate;
    RunFixedSteps();

    phase_ = FramePhase::Update;
    scheduler_.RunPoint(LoopTiming::Update);
    handlers_->Run(FramePhase::Update);

    phase_ = FramePhase::LateUpdate;
    handlers_->Run(FramePhase::LateUpdate);
    scheduler_.RunPoint(LoopTiming::LateUpdate);

    phase_ = FramePhase::EndOfFrame;
    scheduler_.RunPoint(LoopTiming::EndOfFrame);
    handlers_->Run(FramePhase::EndOfFrame);
}

void Runtime::RunFixedSteps() {
    // With 5 ms left over, a 50 ms frame and 20 ms steps, two steps run and 15 ms carry over. If
    // the limit were one step, the remaining 35 ms would be cut to 15 ms.
    fixedAccumulator_ += scaledDelta_;
    int steps = 0;
    while (fixedAccumulator_ >= fixedDelta_) {
        if (steps == maximumFixedSteps_) {
            // Drop the backlog, keep the phase within a step.
            fixedAccumulator_ %= fixedDelta_;
            break;
        }
        fixedAccumulator_ -= fixedDelta_;
        fixedTime_ += fixedDelta_;
        ++steps;
        inFixedStep_ = true;
        scheduler_.RunPoint(LoopTiming::FixedUpdate);
        handlers_->Run(FramePhase::FixedUpdate);
        inFixedStep_ = false;
    }
}

void Runtime::Run(const std::function<bool()>& shouldStop) {
    auto next = clock_->Monotonic();
    while (!shouldStop()) {
        Step();
        if (targetFrameRate_ <= 0) {
            continue;
        }
        const std::chrono::nanoseconds period(1'000'000'000 / targetFrameRate_);
        // Deadlines advance by whole periods instead of from the wake-up time, so small oversleeps
        // are absorbed by shorter sleeps. At 60 frames per second a period is 16,666,666 ns.
        next += period;
        const auto now = clock_->Monotonic();
        if (next > now) {
            std::this_thread::sleep_for(next - now);
        } else if (now - next > period) {
            // Fell behind (a stall): start pacing afresh instead of rushing to catch up.
            next = now;
        }
    }
}

RuntimeScope::RuntimeScope(Runtime& runtime) : previous_(g_current.exchange(&runtime)) {}

// Stores without checking what is current, so nested scopes must end in reverse order.
RuntimeScope::~RuntimeScope() { g_current.store(previous_); }

} // namespace engine
