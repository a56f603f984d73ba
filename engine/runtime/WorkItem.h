#pragma once

#include "engine/runtime/Continuation.h"

#include <functional>
#include <utility>

namespace engine {

// One unit of queued work: a suspended coroutine to resume, or a plain callback. Move-only, so a
// queued coroutine has exactly one owner; dropping an item that was never run destroys its frame.
class WorkItem {
public:
    WorkItem() = default;
    explicit WorkItem(Continuation continuation) : continuation_(std::move(continuation)) {}
    explicit WorkItem(std::coroutine_handle<> handle) : continuation_(handle) {}
    explicit WorkItem(std::function<void()> callback) : callback_(std::move(callback)) {}
    WorkItem(WorkItem&&) noexcept = default;
    WorkItem& operator=(WorkItem&&) noexcept = default;

    explicit operator bool() const noexcept {
        return static_cast<bool>(continuation_) || static_cast<bool>(callback_);
    }

    // Runs the item once; it is empty afterwards. A callback's exception propagates.
    void Run() {
        if (continuation_) {
            continuation_.Resume();
        } else if (callback_) {
            auto callback = std::move(callback_);
            callback_ = nullptr;
            callback();
        }
    }

    // Takes back a coroutine item's handle without resuming or destroying it.
    std::coroutine_handle<> ReleaseContinuation() noexcept { return continuation_.Release(); }

private:
    Continuation continuation_;
    std::function<void()> callback_;
};

} // namespace engine
