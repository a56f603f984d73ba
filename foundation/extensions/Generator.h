#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace foundation {

// A single-pass coroutine that produces values with co_yield. The body does not run until the
// first Next(), and its locals (source iterators) are gone as soon as it returns, throws or the
// generator is destroyed.
template <class T>
class Generator {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;

        Generator get_return_object() {
            return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current.emplace(std::move(value));
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    // Runs to the next value; false once the body has returned. A failure of the body is
    // rethrown here, after its locals are released.
    bool Next() {
        if (!handle_ || handle_.done()) return false;
        handle_.promise().current.reset();
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr)) {
            std::rethrow_exception(error);
        }
        return !handle_.done();
    }

    // The value of the last successful Next().
    T& Current() { return *handle_.promise().current; }

private:
    explicit Generator(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

} // namespace foundation
