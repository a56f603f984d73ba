#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// The owner of a suspended coroutine. Whoever holds the handle of a suspended frame either resumes
// it or, when dropped, destroys it: a wait that never ends (a runtime torn down, a completion
// source dropped) frees the frame and its locals instead of leaking them.
class Continuation {
public:
    Continuation() = default;
    explicit Continuation(std::coroutine_handle<> handle) noexcept : handle_(handle) {}
    Continuation(Continuation&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Continuation& operator=(Continuation&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation() { Reset(); }

    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

    // Gives up ownership and resumes the frame; this object is empty afterwards.
    void Resume() { std::exchange(handle_, {}).resume(); }

    // Destroys the frame without resuming it.
    void Reset() noexcept {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
    }

    std::coroutine_handle<> Release() noexcept { return std::exchange(handle_, {}); }

private:
    std::coroutine_handle<> handle_;
};

} // namespace engine
