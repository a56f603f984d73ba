#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

template <class T = void>
class AssetHandle;

namespace detail {
[[noreturn]] void ThrowInvalidAssetHandle();
[[noreturn]] void ThrowAssetTypeMismatch(const AssetOperation& operation, TypeKey requested);
std::string AssetErrorMessage(const std::exception_ptr& error);

template <class T>
engine::Task<std::shared_ptr<T>> AwaitAsset(std::shared_ptr<AssetOperation> operation) {
    co_await operation->Done();
    if (auto error = operation->Error()) std::rethrow_exception(error);
    co_return std::static_pointer_cast<T>(operation->Result());
}
} // namespace detail

// A handle on a load by key, without its result type. Copies share one load. An empty handle
// (default-constructed) and a released one are invalid: everything but IsValid() then throws
// InvalidOperationException.
template <>
class AssetHandle<void> {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetOperation> operation) : operation_(std::move(operation)) {}

    bool IsValid() const { return operation_ && !operation_->IsReleased(); }
    bool IsEmpty() const { return !operation_; }
    bool IsDone() const { return Require().IsDone(); }
    AssetStatus Status() const { return Require().Status(); }
    const std::string& Key() const { return Require().Key(); }
    TypeKey ResultType() const { return Require().ResultType(); }
    // Null until it succeeded, and after a failure.
    std::shared_ptr<void> Result() const { return Require().Result(); }
    std::exception_ptr OperationException() const { return Require().Error(); }
    // The failure's message; empty unless failed.
    std::string ErrorMessage() const { return detail::AssetErrorMessage(Require().Error()); }

    // Finishes the load inline on the main thread and gives its result (null on failure).
    std::shared_ptr<void> WaitForCompletion() const {
        auto& operation = Require();
        operation.WaitForCompletion();
        return operation.Result();
    }

    // Called once when the load completes, whatever its outcome; at once when it already has.
    void OnCompleted(std::function<void(const AssetHandle<void>&)> callback) const {
        // Weak: the operation holds this callback, and runs it only while alive.
        Require().OnCompleted([operation = std::weak_ptr(operation_), callback = std::move(callback)] {
            if (auto held = operation.lock()) callback(AssetHandle<void>(std::move(held)));
        });
    }

    // Completes with the result, or fails with the load's failure.
    engine::Task<std::shared_ptr<void>> Task() const {
        Require();
        return detail::AwaitAsset<void>(operation_);
    }

    // The same load, checked to serve `type`: InvalidOperationException when its result type is
    // another. An empty handle stays empty.
    AssetHandle<void> As(TypeKey type) const {
        if (operation_ && operation_->ResultType() != type) detail::ThrowAssetTypeMismatch(*operation_, type);
        return *this;
    }
    template <class T>
    AssetHandle<T> Convert() const;

    const std::shared_ptr<detail::AssetOperation>& Operation() const { return operation_; }
    bool operator==(const AssetHandle<void>& other) const { return operation_ == other.operation_; }

private:
    detail::AssetOperation& Require() const {
        if (!IsValid()) detail::ThrowInvalidAssetHandle();
        return *operation_;
    }

    std::shared_ptr<detail::AssetOperation> operation_;
};

using AnyHandle = AssetHandle<void>;

// A handle on a load whose result is a T. Made only from an untyped handle whose result type is
// T (AnyHandle::Convert), so the result is always what it says.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const { return handle_.IsValid(); }
    bool IsEmpty() const { return handle_.IsEmpty(); }
    bool IsDone() const { return handle_.IsDone(); }
    AssetStatus Status() const { return handle_.Status(); }
    const std::string& Key() const { return handle_.Key(); }
    std::shared_ptr<T> Result() const { return std::static_pointer_cast<T>(handle_.Result()); }
    std::exception_ptr OperationException() const { return handle_.OperationException(); }
    std::string ErrorMessage() const { return handle_.ErrorMessage(); }
    std::shared_ptr<T> WaitForCompletion() const { return std::static_pointer_cast<T>(handle_.WaitForCompletion()); }

    void OnCompleted(std::function<void(const AssetHandle<T>&)> callback) const {
        handle_.OnCompleted([callback = std::move(callback)](const AnyHandle& any) { callback(AssetHandle<T>(any)); });
    }
    engine::Task<std::shared_ptr<T>> Task() const {
        if (!IsValid()) detail::ThrowInvalidAssetHandle();
        return detail::AwaitAsset<T>(handle_.Operation());
    }

    // The untyped view; Convert<U>() on it views the load as U again.
    operator AnyHandle() const { return handle_; }
    AnyHandle Untyped() const { return handle_; }
    bool operator==(const AssetHandle<T>& other) const { return handle_ == other.handle_; }

private:
    friend class AssetHandle<void>;
    explicit AssetHandle(AnyHandle handle) : handle_(std::move(handle)) {}

    AnyHandle handle_;
};

template <class T>
AssetHandle<T> AssetHandle<void>::Convert() const {
    return AssetHandle<T>(As(TypeKey::Of<T>()));
}

} // namespace engine
