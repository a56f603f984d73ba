/*
 * Carries a task from pending to one final status and hands control to whoever waits for it.
 * TryAwait and OnCompleted queue waiters under the mutex, and Finish publishes the status and
 * takes both queues under that same mutex, so a waiter is either queued in time or told that the
 * task is already complete. The exception must be stored before Finish runs, since the status is
 * derived from it. Waiters run, or are dropped, after the lock is released.
 */
#include "engine/tasks/TaskState.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"

namespace engine {

std::string_view ToString(TaskStatus status) {
    switch (status) {
    case TaskStatus::Pending: return "Pending";
    case TaskStatus::Succeeded: return "Succeeded";
    case TaskStatus::Faulted: return "Faulted";
    case TaskStatus::Canceled: return "Canceled";
    }
    return "Unknown";
}

namespace detail {

namespace {
// An exception_ptr hides its type, so the only portable way to test it is to rethrow and catch.
bool IsCancellation(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void RunLogged(WorkItem& item) {
    // One waiter's exception is logged and swallowed here, so the remaining waiters still run.
    try {
        item.Run();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}
} // namespace

bool TaskStateBase::TryAwait(std::coroutine_handle<> handle) {
    std::lock_guard lock(mutex_);
    if (IsCompleted()) {
        return false;
    }
    // The earliest waiter sits in first_, so a single waiter needs no vector storage.
    if (!first_) {
        first_ = WorkItem(handle);
    } else {
        rest_.emplace_back(handle);
    }
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (!IsCompleted()) {
            if (!first_) {
                first_ = WorkItem(std::move(callback));
            } else {
                rest_.emplace_back(std::move(callback));
            }
            return;
        }
    }
    // Runs after the lock is released, so the callback may use this object without deadlocking.
    callback();
}

void TaskStateBase::RethrowIfFailed() {
    MarkObserved();
    if (exception_) {
        std::rethrow_exception(exception_);
    }
}

void TaskStateBase::Forget() {
    bool log = false;
    {
        std::lock_guard lock(mutex_);
        forgotten_ = true;
        if (Status() == TaskStatus::Faulted && !observed_.load(std::memory_order_acquire) && !logged_) {
            logged_ = log = true;
        }
    }
    if (log) {
        Log::Exception(exception_);
    }
}

void TaskStateBase::SetException(std::exception_ptr exception) {
    cancelled_ = IsCancellation(exception);
    exception_ = std::move(exception);
}

void TaskStateBase::Abandon() {
    if (!TryClaim()) {
        return;
    }
    SetException(std::make_exception_ptr(
        OperationCanceledException("The task was abandoned before it completed.")));
    Finish(false);
}

void TaskStateBase::Finish(bool runWaiters) {
    WorkItem first;
    std::vector<WorkItem> rest;
    bool log = false;
    {
        std::lock_guard lock(mutex_);
        const auto status =
            !exception_ ? TaskStatus::Succeeded : (cancelled_ ? TaskStatus::Canceled : TaskStatus::Faulted);
        status_.store(status, std::memory_order_release);
        first = std::move(first_);
        rest = std::move(rest_);
        // Forget makes the same check under the mutex, so whichever of the two comes second does
        // the logging.
        if (forgotten_ && status == TaskStatus::Faulted && !observed_.load(std::memory_order_acquire)) {
            logged_ = log = true;
        }
    }
    if (log) {
        Log::Exception(exception_);
    }
    if (!runWaiters) {
        return; // first and rest are destroyed here, and with them the waiting frames
    }
    if (first) {
        RunLogged(first);
    }
    for (auto& item : rest) {
        RunLogged(item);
    }
}

} // namespace detail
} // namespace engine
