/*
 * Builds the waits and hands their continuations to the runtime's scheduler or worker pool.
 * Constructors check their arguments, so a bad value throws where the wait is created. The shared
 * base calls Schedule on the main thread once the task suspends, and only then is a target frame
 * or due time fixed. The free functions at the end fill in defaults.
 */
#include "engine/tasks/Awaitables.h"

#include <string>

namespace engine {

FrameAwaitable::FrameAwaitable(int frames, LoopTiming timing, CancellationToken token)
    : SchedulerWait(timing, std::move(token)), frames_(frames) {
    if (frames < 0) {
        throw ArgumentOutOfRangeException("frames", std::to_string(frames));
    }
}

WaitTicket FrameAwaitable::Schedule(WorkItem item, std::exception_ptr* outcome) {
    auto& scheduler = GetRuntime().GetScheduler();
    if (frames_ == 0) {
        return scheduler.PostWait(Timing(), std::move(item), outcome);
    }
    // Counted from the frame in which the wait is armed: 3 frames from frame 120 targets frame
    // 123.
    return scheduler.ScheduleAtFrame(GetRuntime().FrameNumber() + frames_, Timing(), std::move(item), outcome);
}

DelayAwaitable::DelayAwaitable(std::chrono::nanoseconds delay, DelayType type, LoopTiming timing,
                               CancellationToken token)
    : SchedulerWait(timing, std::move(token)), delay_(delay.count()), type_(type) {
    if (delay_ < 0) {
        throw ArgumentOutOfRangeException("delay", std::to_string(delay_) + "ns");
    }
}

WaitTicket DelayAwaitable::Schedule(WorkItem item, std::exception_ptr* outcome) {
    // The clock is read here, not in the constructor, so a wait created early and awaited later
    // still lasts its full delay.
    return GetRuntime().GetScheduler().ScheduleAt(type_, GetRuntime().Now(type_) + delay_, Timing(),
                                                  std::move(item), outcome);
}

PredicateAwaitable::PredicateAwaitable(std::function<bool()> predicate, bool until, LoopTiming timing,
                                       CancellationToken token)
    : SchedulerWait(timing, std::move(token)), predicate_(std::move(predicate)), until_(until) {
    if (!predicate_) {
        throw ArgumentNullException("predicate");
    }
}

bool PredicateAwaitable::await_ready() {
    // The token is checked first, so a cancelled wait does not call the predicate. until_ is the
    // answer that ends the wait: true for WaitUntil, false for WaitWhile.
    return SchedulerWait::await_ready() || predicate_() == until_;
}

WaitTicket PredicateAwaitable::Schedule(WorkItem item, std::exception_ptr* outcome) {
    return GetRuntime().GetScheduler().ScheduleWhen(
        [predicate = std::move(predicate_), until = until_] { return predicate() == until; }, Timing(),
        std::move(item), outcome);
}

bool ThreadPoolAwaitable::await_suspend(std::coroutine_handle<> handle) {
    WorkItem item(handle);
    // After a successful post a worker may already be running the coroutine, and this awaitable
    // may be gone, so no member is touched on that path.
    if (runtime_->Pool().TryPost(item)) {
        return true;
    }
    // The handle is taken back out of the item because returning false resumes the coroutine right
    // here, on the calling thread, where await_resume throws.
    item.ReleaseContinuation();
    refused_ = true;
    return false;
}

void ThreadPoolAwaitable::await_resume() const {
    if (refused_) {
        throw ObjectDisposedException("The worker pool has been shut down.");
    }
}

YieldAwaitable Yield(LoopTiming timing) { return YieldAwaitable(timing); }

FrameAwaitable NextFrame(LoopTiming timing, CancellationToken token) { return {1, timing, std::move(token)}; }
FrameAwaitable NextFrame(CancellationToken token) { return {1, LoopTiming::Update, std::move(token)}; }

FrameAwaitable DelayFrame(int frames, LoopTiming timing, CancellationToken token) {
    return {frames, timing, std::move(token)};
}
FrameAwaitable DelayFrame(int frames, CancellationToken token) {
    return {frames, LoopTiming::Update, std::move(token)};
}

DelayAwaitable Delay(std::chrono::nanoseconds delay, DelayType type, LoopTiming timing, CancellationToken token) {
    return {delay, type, timing, std::move(token)};
}
DelayAwaitable Delay(int milliseconds, DelayType type, LoopTiming timing, CancellationToken token) {
    // The cast to nanoseconds selects the overload above rather than the duration template, so
    // whole milliseconds do not pass through a double: 250 becomes 250000000.
    return Delay(std::chrono::nanoseconds(std::chrono::milliseconds(milliseconds)), type, timing, std::move(token));
}
DelayAwaitable Delay(int milliseconds, CancellationToken token) {
    return Delay(milliseconds, DelayType::DeltaTime, LoopTiming::Update, std::move(token));
}

PredicateAwaitable WaitUntil(std::function<bool()> predicate, LoopTiming timing, CancellationToken token) {
    return {std::move(predicate), true, timing, std::move(token)};
}
PredicateAwaitable WaitWhile(std::function<bool()> predicate, LoopTiming timing, CancellationToken token) {
    return {std::move(predicate), false, timing, std::move(token)};
}

ThreadPoolAwaitable SwitchToThreadPool() { return {}; }
MainThreadAwaitable SwitchToMainThread(LoopTiming timing) { return MainThreadAwaitable(timing); }

} // namespace engine
