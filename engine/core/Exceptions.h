#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The exception kinds the game reports misuse with. Each carries the exact message text it was
// given; TypeName() is the kind's name as logs show it ("InvalidOperationException: ...").
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual std::string_view TypeName() const noexcept { return "Exception"; }
    std::string Message() const { return what(); }
};

#define ENGINE_DECLARE_EXCEPTION(Name, Base)                                           \
    class Name : public Base {                                                         \
    public:                                                                            \
        using Base::Base;                                                              \
        std::string_view TypeName() const noexcept override { return #Name; }        \
    };

ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception)
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception)
ENGINE_DECLARE_EXCEPTION(FormatException, Exception)
ENGINE_DECLARE_EXCEPTION(MissingReferenceException, Exception)
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception)
ENGINE_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException)
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception)
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception)

#undef ENGINE_DECLARE_EXCEPTION

// A bad argument. ParamName() names the argument; the message is the caller's text.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : Exception(message), paramName_(std::move(paramName)) {}
    std::string_view TypeName() const noexcept override { return "ArgumentException"; }
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    // The standard text for a missing argument: "Value cannot be null. (Parameter 'source')".
    explicit ArgumentNullException(const std::string& paramName);
    ArgumentNullException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
    std::string_view TypeName() const noexcept override { return "ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    // "Specified argument was out of the range of valid values. (Parameter 'x')", with the
    // offending value kept in ActualValue() and appended as "Actual value was v.".
    ArgumentOutOfRangeException(const std::string& paramName, std::string actualValue);
    ArgumentOutOfRangeException(const std::string& paramName, std::string actualValue,
                                const std::string& message);
    std::string_view TypeName() const noexcept override { return "ArgumentOutOfRangeException"; }
    const std::string& ActualValue() const noexcept { return actualValue_; }

private:
    std::string actualValue_;
};

// Ends a cancelled operation. Awaiting a cancelled task rethrows it.
class OperationCanceledException : public Exception {
public:
    OperationCanceledException() : Exception("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : Exception(message) {}
    std::string_view TypeName() const noexcept override { return "OperationCanceledException"; }
};

// Several failures at once (when-all over tasks that failed). Inner() keeps every one, in order.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner);
    std::string_view TypeName() const noexcept override { return "AggregateException"; }
    const std::vector<std::exception_ptr>& Inner() const noexcept { return inner_; }

private:
    std::vector<std::exception_ptr> inner_;
};

// "Kind: message" for any exception, the form the logs write.
std::string DescribeException(const std::exception& e);
std::string DescribeException(const std::exception_ptr& e);

} // namespace engine
