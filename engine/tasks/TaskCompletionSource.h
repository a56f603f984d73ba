#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <memory>

namespace engine {

// Completes a task by hand, from any thread; the awaiters resume on that thread. Copies share one
// task. When the last copy goes without completing it, the task ends as cancelled and the frames
// awaiting it are destroyed (nothing could ever resume them).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        // A local owner: an awaiter resumed inside Publish may drop the last copy of this source.
        const auto held = producer_->state;
        auto& state = *held;
        if (!state.TryClaim()) {
            return false;
        }
        state.SetValue(std::move(value));
        state.Publish();
        return true;
    }

    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        // A local owner: an awaiter resumed inside Publish may drop the last copy of this source.
        const auto held = producer_->state;
        auto& state = *held;
        if (!state.TryClaim()) {
            return false;
        }
        state.Publish();
        return true;
    }

    // An OperationCanceledException cancels the task; anything else faults it.
    bool TrySetException(std::exception_ptr exception) {
        if (!exception) {
            throw ArgumentNullException("exception");
        }
        // A local owner: an awaiter resumed inside Publish may drop the last copy of this source.
        const auto held = producer_->state;
        auto& state = *held;
        if (!state.TryClaim()) {
            return false;
        }
        state.SetException(std::move(exception));
        state.Publish();
        return true;
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    // A handle on the task. Each handle is a separate owner: take one per awaiter, or Share() it.
    engine::Task<T> Task() const { return detail::TaskAccess::Make(producer_->state); }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->Abandon(); }
    };
    std::shared_ptr<Producer> producer_;
};

} // namespace engine
