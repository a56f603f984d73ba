/*
 * Carries a cancel signal from a source to its tokens through one shared CancellationState.
 * Cancelling sets a flag that is never cleared, then runs the registered callbacks on the
 * cancelling thread. Tokens read the flag or register callbacks, and disposing a registration
 * takes its callback out again. The mutex guards the callback list and the record of the running
 * callback, and is released while a callback runs, so callbacks may call back into the same state.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

namespace detail {

// Ids start at 1 and rise, which leaves 0 to mean no callback, and the ordered map makes callbacks
// run in the order they were registered.
class CancellationState {
public:
    bool IsCancelled() const { return cancelled_.load(std::memory_order_acquire); }

    // Returns 0 when the callback ran at once (already cancelled).
    std::uint64_t Register(std::function<void()> callback) {
        {
            std::lock_guard lock(mutex_);
            // Cancel sets the flag under the same mutex, so a callback is either in the list
            // before Cancel drains it or sees the flag here and runs below. None falls between the
            // two.
            if (!IsCancelled()) {
                const auto id = nextId_++;
                callbacks_.emplace(id, std::move(callback));
                return id;
            }
        }
        // Runs on the registering thread, and an exception reaches the caller, while Cancel logs
        // what its callbacks throw.
        callback();
        return 0;
    }

    // When this returns, the callback is not running on another thread, so its owner can free what
    // the callback uses.
    void Unregister(std::uint64_t id) {
        std::unique_lock lock(mutex_);
        if (callbacks_.erase(id) > 0) {
            return;
        }
        // The callback has already left the list and is running. Another thread waits for it to
        // end; a callback that unregisters itself must not, as it would wait for its own return.
        if (executingId_ == id && executingThread_ != std::this_thread::get_id()) {
            done_.wait(lock, [&] { return executingId_ != id; });
        }
    }

    // Only the first call runs callbacks and returns true. A later or concurrent call returns
    // false at once, without waiting for callbacks still running.
    bool Cancel() {
        {
            std::lock_guard lock(mutex_);
            if (IsCancelled()) {
                return false;
            }
            cancelled_.store(true, std::memory_order_release);
            executingThread_ = std::this_thread::get_id();
        }
        // One at a time, so a callback unregistered while others run is never called.
        for (;;) {
            std::function<void()> callback;
            {
                std::lock_guard lock(mutex_);
                if (callbacks_.empty()) {
                    executingId_ = 0;
                    break;
                }
                auto first = callbacks_.begin();
                // Set in the same locked step that removes the callback, so Unregister finds it
                // either in the list or marked as running.
                executingId_ = first->first;
                callback = std::move(first->second);
                callbacks_.erase(first);
            }
            try {
                callback();
            } catch (...) {
                // Logged so that one failing callback does not keep the rest from running.
                Log::Exception(std::current_exception());
            }
            {
                std::lock_guard lock(mutex_);
                executingId_ = 0;
            }
            // Wakes a thread in Unregister that waits for this callback to end.
            done_.notify_all();
        }
        done_.notify_all();
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    std::atomic<bool> cancelled_{false};
    std::map<std::uint64_t, std::function<void()>> callbacks_;
    std::uint64_t nextId_ = 1;
    std::uint64_t executingId_ = 0;
    std::thread::id executingThread_;
};

} // namespace detail

// The id is zeroed in the source, so only one of the two unregisters the callback.
CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held until now is unregistered before its id is overwritten.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Can be called again without effect, since the first call clears both the state and the id.
void CancellationTokenRegistration::Dispose() {
    if (state_ && id_ != 0) {
        state_->Unregister(id_);
    }
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCancelled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

// A null callback throws even when the token has no state. Without a state nothing can cancel, so
// the registration is empty; it is also empty when the callback has already run during the call.
CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) {
        throw ArgumentNullException("callback");
    }
    if (!state_) {
        return {};
    }
    const auto id = state_->Register(std::move(callback));
    return id == 0 ? CancellationTokenRegistration() : CancellationTokenRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

// The moved-from source is marked disposed: cancelling it throws, and its destructor has nothing
// left to do.
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::move(other.state_)),
      links_(std::move(other.links_)),
      timer_(std::move(other.timer_)),
      disposed_(std::exchange(other.disposed_, true)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        links_ = std::move(other.links_);
        timer_ = std::move(other.timer_);
        disposed_ = std::exchange(other.disposed_, true);
    }
    return *this;
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (disposed_ || !state_) {
        throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    }
}

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed();
    timer_.TryCancel();
    // A callback may destroy this source; the state must outlive the call.
    const auto state = state_;
    state->Cancel();
}

// The latest call wins, since it drops the timer set before. A negative delay throws before that
// timer is touched, and 0 cancels at once without needing a runtime.
void CancellationTokenSource::CancelAfterNanoseconds(std::chrono::nanoseconds delay, DelayType type) {
    ThrowIfDisposed();
    if (delay.count() < 0) {
        throw ArgumentOutOfRangeException("delay", std::to_string(delay.count()) + "ns");
    }
    timer_.TryCancel();
    if (delay.count() == 0) {
        state_->Cancel();
        return;
    }
    Runtime& runtime = Runtime::RequireCurrent();
    // Held weakly so that a pending timer does not keep the state alive; if the state is gone by
    // then, the timer does nothing.
    std::weak_ptr<detail::CancellationState> weak = state_;
    timer_ = runtime.GetScheduler().ScheduleAt(type, runtime.Now(type) + delay.count(), LoopTiming::Update,
                                               WorkItem(std::function<void()>([weak] {
                                                   if (auto state = weak.lock()) state->Cancel();
                                               })));
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_ && state_->IsCancelled(); }

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(state_); }

// Stops the timer and drops the links without cancelling. The state is kept, so
// IsCancellationRequested still answers afterwards.
void CancellationTokenSource::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    timer_.TryCancel();
    links_.clear();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        // The callback captures the state and not the source, so it stays valid when linked is
        // moved to the caller. A token already cancelled runs it during Register, and the new
        // source starts out cancelled. The link goes one way: cancelling the new source leaves the
        // given tokens alone.
        linked.links_.push_back(token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        }));
    }
    return linked;
}

} // namespace engine
