#include "engine/assets/AssetOperation.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"

namespace engine {

std::string_view ToString(AssetStatus status) {
    switch (status) {
    case AssetStatus::None: return "None";
    case AssetStatus::Succeeded: return "Succeeded";
    case AssetStatus::Failed: return "Failed";
    }
    return "Unknown";
}

namespace detail {

AssetOperation::AssetOperation(std::string key, TypeKey resultType)
    : key_(std::move(key)), resultType_(resultType) {}

void AssetOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (IsDone()) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AssetOperation::WaitForCompletion() {
    if (IsDone()) return;
    if (!inline_) {
        throw InvalidOperationException("The load of '" + key_ +
                                        "' completes in the frame loop and cannot be waited for synchronously.");
    }
    auto complete = inline_;
    complete();
}

bool AssetOperation::Complete(std::shared_ptr<void> result, std::exception_ptr error) {
    if (IsDone()) return false;
    status_ = error ? AssetStatus::Failed : AssetStatus::Succeeded;
    result_ = error ? nullptr : std::move(result);
    error_ = std::move(error);
    // The inline path may hold the store's job, which holds this operation weakly only; dropping
    // it here ends that link for good.
    inline_ = nullptr;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) {
        // One throwing listener must not keep the others (or the awaiters) from hearing of it.
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    completion_.TrySetResult();
    return true;
}

void AssetOperation::Release() {
    if (!IsDone()) {
        Complete(nullptr, std::make_exception_ptr(InvalidOperationException(
                              "The load of '" + key_ + "' was released before it completed.")));
    }
    released_ = true;
    result_.reset();
}

} // namespace detail
} // namespace engine
