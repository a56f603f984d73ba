#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/SharedTask.h"
#include "engine/tasks/TaskState.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

// Sections, in file order:
//   detail::TaskAccess         - internal access for promises, completion sources and combinators
//   detail::TaskPromise(Base)  - the coroutine promise: result or failure, the awaiter to resume
//   detail::TaskBase           - ownership of the state, awaiting, Forget and its failure log
//   Task<T>, Task<void>        - the public eager task and its awaiters

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Internal access to a task's state, for the promise, completion sources and combinators.
struct TaskAccess {
    template <class T>
    static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
    template <class T>
    static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
        return task.state_;
    }
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Destroyed before completing: the frame was dropped by whatever it waited on.
    ~TaskPromiseBase() {
        if (state_) {
            state_->Abandon();
        }
    }

    Task<T> get_return_object() { return TaskAccess::Make(state_); }
    // Eager, like an async method: the body runs at once until its first suspension.
    std::suspend_never initial_suspend() noexcept { return {}; }

    // The frame (and every local) is gone before the awaiters resume.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            auto state = std::move(handle.promise().state_);
            handle.destroy();
            state->TryClaim();
            state->Publish();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { state_->SetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class U = T>
    void return_value(U&& value) {
        this->state_->SetValue(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() {}
};

template <class T>
class TaskBase {
public:
    TaskStatus Status() const { return Require().Status(); }
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return state_ && state_->Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return state_ && state_->Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_ && state_->Status() == TaskStatus::Canceled; }
    // False for a default-constructed, moved-from, forgotten or shared task.
    bool IsValid() const { return static_cast<bool>(state_); }

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    TaskBase(TaskBase&&) noexcept = default;
    TaskBase& operator=(TaskBase&& other) noexcept {
        if (this != &other) {
            Release();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    // Dropping a task is forgetting it: its failure is logged unless it was observed.
    ~TaskBase() { Release(); }

    void Release() {
        if (auto state = std::move(state_)) {
            state->Forget();
        }
    }

    TaskState<T>& Require() const {
        if (!state_) {
            throw InvalidOperationException("The task is empty.");
        }
        return *state_;
    }

    TaskState<T>& RequireCompleted() const {
        auto& state = Require();
        if (!state.IsCompleted()) {
            throw InvalidOperationException("The task has not completed yet.");
        }
        return state;
    }

    template <bool MoveResult>
    struct Awaiter {
        std::shared_ptr<TaskState<T>> state;
        bool await_ready() const noexcept { return state->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> handle) { return state->TryAwait(handle); }
        decltype(auto) await_resume() {
            state->RethrowIfFailed();
            if constexpr (std::is_void_v<T>) {
                return;
            } else if constexpr (MoveResult) {
                return T(std::move(state->Value()));
            } else {
                return static_cast<T&>(state->Value());
            }
        }
    };

    friend struct TaskAccess;
    std::shared_ptr<TaskState<T>> state_;
};

} // namespace detail

// An eager coroutine: it runs synchronously until its first suspension, like an async method.
// `co_await task` gives the value or rethrows the failure (without suspending when the task has
// completed); the awaiter resumes synchronously on whichever thread completes the task.
//
// Move-only. Forget() (or simply dropping the task) lets it run on unwatched: a failure other
// than OperationCanceledException is then written to the engine log, never lost and never fatal.
// Awaiting, GetResult() and Share() count as watching.
template <class T>
class [[nodiscard]] Task : public detail::TaskBase<T> {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TryClaim();
        state->SetValue(std::move(value));
        state->Publish();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr exception) { return Failed(std::move(exception)); }
    static Task FromCanceled() { return Failed(std::make_exception_ptr(OperationCanceledException())); }

    // The value of a completed task; rethrows its failure. InvalidOperationException if pending.
    T& GetResult() & {
        auto& state = this->RequireCompleted();
        state.RethrowIfFailed();
        return state.Value();
    }
    T GetResult() && {
        auto& state = this->RequireCompleted();
        state.RethrowIfFailed();
        return std::move(state.Value());
    }

    void Forget() { this->Release(); }
    // Hands the task to many awaiters; this task is empty afterwards.
    SharedTask<T> Share() {
        this->Require();
        return SharedTask<T>(std::exchange(this->state_, nullptr));
    }

    // Awaiting an lvalue task gives a reference to its value; awaiting a temporary moves it out.
    auto operator co_await() & { return typename detail::TaskBase<T>::template Awaiter<false>{Shared()}; }
    auto operator co_await() && { return typename detail::TaskBase<T>::template Awaiter<true>{Shared()}; }

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : detail::TaskBase<T>(std::move(state)) {}

    static Task Failed(std::exception_ptr exception) {
        if (!exception) {
            throw ArgumentNullException("exception");
        }
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TryClaim();
        state->SetException(std::move(exception));
        state->Publish();
        return Task(std::move(state));
    }

    std::shared_ptr<detail::TaskState<T>> Shared() const {
        this->Require();
        return this->state_;
    }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskBase<void> {
public:
    using promise_type = detail::TaskPromise<void>;
    using ValueType = void;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    static Task CompletedTask() { return Finished(nullptr); }
    static Task FromException(std::exception_ptr exception) {
        if (!exception) {
            throw ArgumentNullException("exception");
        }
        return Finished(std::move(exception));
    }
    static Task FromCanceled() { return Finished(std::make_exception_ptr(OperationCanceledException())); }

    // Rethrows the failure of a completed task. InvalidOperationException if pending.
    void GetResult() const { RequireCompleted().RethrowIfFailed(); }

    void Forget() { Release(); }
    SharedTask<void> Share() {
        Require();
        return SharedTask<void>(std::exchange(state_, nullptr));
    }

    auto operator co_await() const {
        Require();
        return Awaiter<false>{state_};
    }

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : detail::TaskBase<void>(std::move(state)) {}

    static Task Finished(std::exception_ptr exception) {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->TryClaim();
        if (exception) {
            state->SetException(std::move(exception));
        }
        state->Publish();
        return Task(std::move(state));
    }
};

} // namespace engine
