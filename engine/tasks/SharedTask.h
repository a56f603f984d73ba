#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/TaskState.h"

#include <coroutine>
#include <memory>

namespace engine {

// A task many callers await (Task::Share()). Copyable; each awaiter gets its own copy of the
// result, or the same failure. When the last copy goes, an unobserved failure is logged.
template <class T>
class SharedTask {
public:
    SharedTask() = default;

    TaskStatus Status() const { return Require().Status(); }
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsFaulted() const { return state_ && state_->Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_ && state_->Status() == TaskStatus::Canceled; }

    // The result of a completed task; rethrows its failure. InvalidOperationException if pending.
    auto GetResult() const {
        auto& state = Require();
        if (!state.IsCompleted()) {
            throw InvalidOperationException("The task has not completed yet.");
        }
        state.RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return T(state.Value());
        }
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<detail::TaskState<T>> state;
            bool await_ready() const noexcept { return state->IsCompleted(); }
            bool await_suspend(std::coroutine_handle<> handle) { return state->TryAwait(handle); }
            auto await_resume() {
                state->RethrowIfFailed();
                if constexpr (!std::is_void_v<T>) {
                    return T(state->Value());
                }
            }
        };
        Require();
        return Awaiter{state_};
    }

private:
    template <class>
    friend class Task;
    explicit SharedTask(std::shared_ptr<detail::TaskState<T>> state) {
        // The shared owner: the last copy to go forgets the task.
        auto* raw = state.get();
        state_ = std::shared_ptr<detail::TaskState<T>>(raw, [keep = std::move(state)](detail::TaskState<T>*) {
            keep->Forget();
        });
    }

    detail::TaskState<T>& Require() const {
        if (!state_) {
            throw InvalidOperationException("The task is empty.");
        }
        return *state_;
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

} // namespace engine
