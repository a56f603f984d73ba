#pragma once

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/time/TimeSpan.h"

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

// Waits a task can co_await. Each resumes on the main thread at a point of the frame (a
// LoopTiming) of the current runtime; creating one with no current runtime throws
// InvalidOperationException.
//
// Cancelling a wait's token ends the wait at once: it can no longer complete normally, and the
// task resumes with OperationCanceledException at the next point of the wait's timing (this
// frame's, if that point is still to come). A token already cancelled throws at the co_await
// without suspending.
//
// Awaited off the main thread, a frame or time wait first reaches the main thread and starts
// from there.

namespace engine {

namespace detail {

// The part every cancellable scheduler wait shares. Derived supplies Schedule(item, outcome).
template <class Derived>
class SchedulerWait {
public:
    SchedulerWait(LoopTiming timing, CancellationToken token)
        : runtime_(&Runtime::RequireCurrent()), timing_(timing), token_(std::move(token)) {}

    bool await_ready() {
        if (token_.IsCancellationRequested()) {
            outcome_ = std::make_exception_ptr(OperationCanceledException());
            return true;
        }
        return false;
    }

    void await_suspend(std::coroutine_handle<> handle) {
        if (runtime_->IsMainThread()) {
            Arm(handle);
            return;
        }
        auto holder = std::make_shared<Continuation>(handle);
        runtime_->GetScheduler().Post(timing_, WorkItem(std::function<void()>([this, holder] {
            Arm(holder->Release());
        })));
    }

    void await_resume() {
        registration_.Dispose();
        if (outcome_) {
            std::rethrow_exception(outcome_);
        }
    }

protected:
    Runtime& GetRuntime() const { return *runtime_; }
    LoopTiming Timing() const { return timing_; }

private:
    void Arm(std::coroutine_handle<> handle) {
        WaitTicket ticket = static_cast<Derived*>(this)->Schedule(WorkItem(handle), &outcome_);
        if (token_.CanBeCanceled()) {
            registration_ = token_.Register([ticket] { ticket.TryCancel(); });
        }
    }

    Runtime* runtime_;
    LoopTiming timing_;
    CancellationToken token_;
    CancellationTokenRegistration registration_;
    std::exception_ptr outcome_;
};

} // namespace detail

class YieldAwaitable {
public:
    explicit YieldAwaitable(LoopTiming timing) : runtime_(&Runtime::RequireCurrent()), timing_(timing) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { runtime_->GetScheduler().Post(timing_, WorkItem(handle)); }
    void await_resume() const noexcept {}

private:
    Runtime* runtime_;
    LoopTiming timing_;
};

class FrameAwaitable : public detail::SchedulerWait<FrameAwaitable> {
public:
    FrameAwaitable(int frames, LoopTiming timing, CancellationToken token);
    WaitTicket Schedule(WorkItem item, std::exception_ptr* outcome);

private:
    int frames_;
};

class DelayAwaitable : public detail::SchedulerWait<DelayAwaitable> {
public:
    DelayAwaitable(std::chrono::nanoseconds delay, DelayType type, LoopTiming timing, CancellationToken token);
    WaitTicket Schedule(WorkItem item, std::exception_ptr* outcome);

private:
    std::int64_t delay_;
    DelayType type_;
};

class PredicateAwaitable : public detail::SchedulerWait<PredicateAwaitable> {
public:
    PredicateAwaitable(std::function<bool()> predicate, bool until, LoopTiming timing, CancellationToken token);
    bool await_ready();
    WaitTicket Schedule(WorkItem item, std::exception_ptr* outcome);

private:
    std::function<bool()> predicate_;
    bool until_;
};

class ThreadPoolAwaitable {
public:
    ThreadPoolAwaitable() : runtime_(&Runtime::RequireCurrent()) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

private:
    Runtime* runtime_;
    bool refused_ = false;
};

class MainThreadAwaitable {
public:
    explicit MainThreadAwaitable(LoopTiming timing) : runtime_(&Runtime::RequireCurrent()), timing_(timing) {}
    bool await_ready() const { return runtime_->IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) { runtime_->GetScheduler().Post(timing_, WorkItem(handle)); }
    void await_resume() const noexcept {}

private:
    Runtime* runtime_;
    LoopTiming timing_;
};

// Resumes at the next point of the timing: later this frame if that point is still to come.
[[nodiscard]] YieldAwaitable Yield(LoopTiming timing = LoopTiming::Update);
// Resumes at the timing's point of the next frame.
[[nodiscard]] FrameAwaitable NextFrame(LoopTiming timing = LoopTiming::Update, CancellationToken token = {});
[[nodiscard]] FrameAwaitable NextFrame(CancellationToken token);
// Resumes at the timing's point of the frame `frames` after this one; 0 behaves like Yield.
// Negative: ArgumentOutOfRangeException.
[[nodiscard]] FrameAwaitable DelayFrame(int frames, LoopTiming timing = LoopTiming::Update,
                                        CancellationToken token = {});
[[nodiscard]] FrameAwaitable DelayFrame(int frames, CancellationToken token);

// Resumes at the timing's point of the first frame at which the delay has passed on the time
// base: scaled time (frozen at time scale 0), unscaled time, or the clock's real time. A zero
// delay still waits for the next frame. Negative: ArgumentOutOfRangeException.
[[nodiscard]] DelayAwaitable Delay(std::chrono::nanoseconds delay, DelayType type = DelayType::DeltaTime,
                                   LoopTiming timing = LoopTiming::Update, CancellationToken token = {});
template <class Rep, class Period>
[[nodiscard]] DelayAwaitable Delay(std::chrono::duration<Rep, Period> delay, DelayType type = DelayType::DeltaTime,
                                   LoopTiming timing = LoopTiming::Update, CancellationToken token = {}) {
    return Delay(std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double, Period>(delay)), type,
                 timing, std::move(token));
}
template <class Rep, class Period>
[[nodiscard]] DelayAwaitable Delay(std::chrono::duration<Rep, Period> delay, CancellationToken token) {
    return Delay(delay, DelayType::DeltaTime, LoopTiming::Update, std::move(token));
}
[[nodiscard]] DelayAwaitable Delay(int milliseconds, DelayType type = DelayType::DeltaTime,
                                   LoopTiming timing = LoopTiming::Update, CancellationToken token = {});
[[nodiscard]] DelayAwaitable Delay(int milliseconds, CancellationToken token);
[[nodiscard]] inline DelayAwaitable Delay(TimeSpan delay, DelayType type = DelayType::DeltaTime,
                                          LoopTiming timing = LoopTiming::Update, CancellationToken token = {}) {
    return Delay(delay.ToChrono(), type, timing, std::move(token));
}
[[nodiscard]] inline DelayAwaitable Delay(TimeSpan delay, CancellationToken token) {
    return Delay(delay.ToChrono(), DelayType::DeltaTime, LoopTiming::Update, std::move(token));
}

// Checks the predicate now, then at every point of the timing, until it holds (WaitUntil) or
// stops holding (WaitWhile). A throwing predicate ends the wait with its exception.
[[nodiscard]] PredicateAwaitable WaitUntil(std::function<bool()> predicate, LoopTiming timing = LoopTiming::Update,
                                           CancellationToken token = {});
[[nodiscard]] PredicateAwaitable WaitWhile(std::function<bool()> predicate, LoopTiming timing = LoopTiming::Update,
                                           CancellationToken token = {});

// Continues on a worker of the runtime's pool (always hops, even from a worker).
[[nodiscard]] ThreadPoolAwaitable SwitchToThreadPool();
// Continues on the main thread at the next point of the timing; no suspension when already there.
[[nodiscard]] MainThreadAwaitable SwitchToMainThread(LoopTiming timing = LoopTiming::Update);

} // namespace engine
