/*
 * Carries scripted callbacks to the main thread or a pool worker at the time their answer asks
 * for. Deliver picks the route, Guard wraps each callback that is due to run, and PostToMain or a
 * timed schedule queues it. The wrappers hold a weak reference to a shared token, whose mutex and
 * alive flag let the destructor cut off what is still queued.
 */
#include "platform/sdk/SdkDispatcher.h"

#include "engine/runtime/Runtime.h"

#include <chrono>
#include <cstdint>
#include <utility>

namespace platform {

SdkDispatcher::SdkDispatcher(engine::Runtime& runtime, CallbackThread thread) : runtime_(runtime), thread_(thread) {}

SdkDispatcher::~SdkDispatcher() {
    // Waits while a guarded callback runs on another thread. The mutex is recursive, so a callback
    // may destroy the dispatcher from its own thread.
    std::lock_guard lock(token_->mutex);
    token_->alive = false;
}

std::function<void()> SdkDispatcher::Guard(std::function<void()> callback) const {
    return [weak = std::weak_ptr<Token>(token_), callback = std::move(callback)] {
        // The strong reference keeps the mutex alive until the callback returns, even if the
        // dispatcher goes meanwhile. The lock is held during the call, so callbacks of one
        // dispatcher run one at a time.
        const auto token = weak.lock();
        if (token == nullptr) return;
        std::lock_guard lock(token->mutex);
        if (token->alive) callback();
    };
}

void SdkDispatcher::PostToMain(std::function<void()> callback) const {
    runtime_.GetScheduler().Post(engine::LoopTiming::Update, engine::WorkItem(std::move(callback)));
}

void SdkDispatcher::Deliver(const ScriptedAnswer& answer, std::function<void()> callback) {
    switch (answer.timing) {
    case AnswerTiming::NextFrame:
        PostToMain(Guard(std::move(callback)));
        return;
    case AnswerTiming::Late:
        After(answer.delaySeconds, std::move(callback));
        return;
    case AnswerTiming::Never:
        // Held, not dropped: a task completion inside stays pending instead of ending cancelled.
        {
            std::lock_guard lock(token_->mutex);
            unanswered_.push_back(std::move(callback));
        }
        return;
    case AnswerTiming::OnWorker:
        if (thread_ == CallbackThread::Main) {
            // The SDK hops to the main thread itself.
            runtime_.Pool().Post([&runtime = runtime_, guarded = Guard(std::move(callback))] {
                runtime.GetScheduler().Post(engine::LoopTiming::Update, engine::WorkItem(guarded));
            });
        } else {
            runtime_.Pool().Post(Guard(std::move(callback)));
        }
        return;
    }
}

void SdkDispatcher::After(float seconds, std::function<void()> callback) {
    auto guarded = Guard(std::move(callback));
    if (seconds <= 0.0f) {
        PostToMain(std::move(guarded));
        return;
    }
    const auto delay = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    auto schedule = [&runtime = runtime_, delay, guarded = std::move(guarded)]() mutable {
        // Read on the main thread, so a call from a worker starts its delay at that hop: 0.5 s
        // adds 500000000 ns to the time read then.
        const std::int64_t due = runtime.Now(engine::DelayType::Realtime) + delay.count();
        runtime.GetScheduler().ScheduleAt(engine::DelayType::Realtime, due, engine::LoopTiming::Update,
                                          engine::WorkItem(std::move(guarded)));
    };
    if (runtime_.IsMainThread()) {
        schedule();
    } else {
        PostToMain(std::move(schedule));
    }
}

} // namespace platform
