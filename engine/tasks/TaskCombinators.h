#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <exception>
#include <tuple>
#include <type_traits>
#include <vector>

// WhenAll waits for every task. If any failed it throws AggregateException holding each failure
// (cancellations aside) in task order; if none failed but one was cancelled it throws
// OperationCanceledException; otherwise it gives every value in order.
//
// WhenAny gives the index of the first task to finish and its value (the lowest index when
// several have already finished), rethrowing that task's failure. It does not stop the others:
// they run on as forgotten tasks, so their later failures are logged.

namespace engine {

template <class T>
struct WhenAnyResult {
    std::size_t index;
    T result;
};

namespace detail {

// Suspends until the task completes, without rethrowing.
struct CompletionAwaiter {
    TaskStateBase* state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) { return state->TryAwait(handle); }
    void await_resume() const noexcept {}
};

template <class States>
void ThrowFailures(const States& states) {
    std::vector<std::exception_ptr> failures;
    bool cancelled = false;
    for (TaskStateBase* state : states) {
        state->MarkObserved();
        if (state->Status() == TaskStatus::Faulted) {
            failures.push_back(state->Failure());
        } else if (state->Status() == TaskStatus::Canceled) {
            cancelled = true;
        }
    }
    if (!failures.empty()) {
        throw AggregateException(std::move(failures));
    }
    if (cancelled) {
        throw OperationCanceledException();
    }
}

template <class T>
TaskStateBase* StateOf(const Task<T>& task) {
    auto* state = TaskAccess::State(task).get();
    if (!state) {
        throw InvalidOperationException("The task is empty.");
    }
    return state;
}

template <class... Ts>
Task<std::tuple<Ts...>> WhenAllValues(Task<Ts>... tasks) {
    const std::array<TaskStateBase*, sizeof...(Ts)> states{StateOf(tasks)...};
    for (TaskStateBase* state : states) {
        co_await CompletionAwaiter{state};
    }
    ThrowFailures(states);
    co_return std::tuple<Ts...>(std::move(tasks).GetResult()...);
}

template <class... Ts>
Task<void> WhenAllVoid(Task<Ts>... tasks) {
    const std::array<TaskStateBase*, sizeof...(Ts)> states{StateOf(tasks)...};
    for (TaskStateBase* state : states) {
        co_await CompletionAwaiter{state};
    }
    ThrowFailures(states);
}

template <class T>
Task<std::vector<T>> WhenAllVector(std::vector<Task<T>> tasks) {
    std::vector<TaskStateBase*> states;
    for (const auto& task : tasks) states.push_back(StateOf(task));
    for (TaskStateBase* state : states) {
        co_await CompletionAwaiter{state};
    }
    ThrowFailures(states);
    std::vector<T> values;
    values.reserve(tasks.size());
    for (auto& task : tasks) values.push_back(std::move(task).GetResult());
    co_return values;
}

Task<void> WhenAllVoidVector(std::vector<Task<void>> tasks);

// The winner's index, from completion callbacks on every task. The completion source lives only
// in those callbacks, so when every task is dropped unfinished the wait is destroyed with them.
template <class T>
Task<std::size_t> FirstToFinish(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) {
        throw ArgumentException("WhenAny needs at least one task.", "tasks");
    }
    TaskCompletionSource<std::size_t> winner;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        StateOf(tasks[i])->OnCompleted([winner, i]() mutable { winner.TrySetResult(i); });
    }
    return winner.Task();
}

template <class T>
Task<WhenAnyResult<T>> WhenAnyVector(std::vector<Task<T>> tasks) {
    const std::size_t index = co_await FirstToFinish(tasks);
    co_return WhenAnyResult<T>{index, std::move(tasks[index]).GetResult()};
}

Task<std::size_t> WhenAnyVoidVector(std::vector<Task<void>> tasks);

} // namespace detail

// Every task of the call, in order: a tuple of the values, or nothing when all are Task<void>.
template <class... Ts>
    requires(sizeof...(Ts) > 0)
auto WhenAll(Task<Ts>... tasks) {
    constexpr bool allVoid = (std::is_void_v<Ts> && ...);
    constexpr bool noneVoid = (!std::is_void_v<Ts> && ...);
    static_assert(allVoid || noneVoid, "WhenAll takes tasks that all have values or none that do");
    if constexpr (allVoid) {
        return detail::WhenAllVoid(std::move(tasks)...);
    } else {
        return detail::WhenAllValues(std::move(tasks)...);
    }
}

template <class T>
auto WhenAll(std::vector<Task<T>> tasks) {
    if constexpr (std::is_void_v<T>) {
        return detail::WhenAllVoidVector(std::move(tasks));
    } else {
        return detail::WhenAllVector(std::move(tasks));
    }
}

// Task<WhenAnyResult<T>> for tasks with values, Task<std::size_t> (the index) for Task<void>.
template <class T>
auto WhenAny(std::vector<Task<T>> tasks) {
    if constexpr (std::is_void_v<T>) {
        return detail::WhenAnyVoidVector(std::move(tasks));
    } else {
        return detail::WhenAnyVector(std::move(tasks));
    }
}

template <class T, class... Rest>
    requires(std::same_as<T, Rest> && ...)
auto WhenAny(Task<T> first, Task<Rest>... rest) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(Rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAny(std::move(tasks));
}

} // namespace engine
