#pragma once

#include "engine/runtime/WorkItem.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };
std::string_view ToString(TaskStatus status);

namespace detail {

// What a task's producer (its coroutine or a completion source) and its awaiters share, so the
// coroutine frame may end before or after anyone awaits. Completion is claimed once, stored, then
// published; waiters resume synchronously on the publishing thread.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }

    // Queues the coroutine to resume on completion; false (handle untouched) if already complete.
    bool TryAwait(std::coroutine_handle<> handle);
    // Runs the callback on completion, or now when already complete.
    void OnCompleted(std::function<void()> callback);

    // Rethrows the failure, if any, and counts it as observed.
    void RethrowIfFailed();
    void MarkObserved() { observed_.store(true, std::memory_order_release); }
    std::exception_ptr Failure() const { return IsCompleted() ? exception_ : nullptr; }

    // The owner lets go: a failure other than cancellation is logged, now or on completion,
    // unless someone observed it.
    void Forget();

    // Producer side. TryClaim wins the right to complete once; the winner stores the outcome
    // (SetException, or the value in TaskState<T>) and then calls Publish.
    bool TryClaim() { return !claimed_.exchange(true, std::memory_order_acq_rel); }
    void SetException(std::exception_ptr exception);
    void Publish() { Finish(true); }
    // The producer is gone without completing (its frame destroyed, its completion source
    // dropped): the task ends as cancelled, and the frames waiting on it are destroyed, not resumed.
    void Abandon();

private:
    void Finish(bool runWaiters);

    mutable std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    std::atomic<bool> claimed_{false};
    std::atomic<bool> observed_{false};
    bool forgotten_ = false;
    bool logged_ = false;
    bool cancelled_ = false;
    std::exception_ptr exception_;
    WorkItem first_;
    std::vector<WorkItem> rest_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    void SetValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {};

} // namespace detail
} // namespace engine
