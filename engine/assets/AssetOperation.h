#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/types/TypeKey.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AssetStatus { None, Succeeded, Failed };
std::string_view ToString(AssetStatus status);

namespace detail {

// The shared state of one load by key, behind every handle (typed or not) on it. Main thread
// only, except what the store's worker job touches, which lives in the job itself.
class AssetOperation {
public:
    AssetOperation(std::string key, TypeKey resultType);
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;

    const std::string& Key() const { return key_; }
    TypeKey ResultType() const { return resultType_; }
    AssetStatus Status() const { return status_; }
    bool IsDone() const { return status_ != AssetStatus::None; }
    bool IsReleased() const { return released_; }
    const std::shared_ptr<void>& Result() const { return result_; }
    std::exception_ptr Error() const { return error_; }

    // Runs the callback once when the operation completes, or now when it already has.
    void OnCompleted(std::function<void()> callback);
    // A handle on the completion; it always succeeds (the outcome is the operation's status).
    engine::Task<void> Done() const { return completion_.Task(); }

    // Finishes the operation on the calling (main) thread now. InvalidOperationException for an
    // operation that completes only in the frame loop (a scene load).
    void WaitForCompletion();
    // The store's way to finish inline; empty when it cannot.
    void SetInlineCompletion(std::function<void()> complete) { inline_ = std::move(complete); }

    // Completes once: a value (error null) or a failure. False when already complete.
    bool Complete(std::shared_ptr<void> result, std::exception_ptr error);
    // A pending operation fails as released first; the result is dropped.
    void Release();

private:
    std::string key_;
    TypeKey resultType_;
    AssetStatus status_ = AssetStatus::None;
    bool released_ = false;
    std::shared_ptr<void> result_;
    std::exception_ptr error_;
    std::vector<std::function<void()>> callbacks_;
    std::function<void()> inline_;
    TaskCompletionSource<void> completion_;
};

} // namespace detail
} // namespace engine
