#pragma once

#include "engine/runtime/Scheduler.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class CancellationState;
}

// A callback registered on a token; unregisters when destroyed or disposed. If the callback is
// running on another thread at that moment, Dispose waits for it to finish, so what it uses may
// be destroyed right after. Move-only.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::shared_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::shared_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

// Tells an operation to stop. Cheap to copy; None() (the default) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    bool IsCancellationRequested() const;
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // The callback runs once, on the thread that cancels, inside Cancel(); on a token already
    // cancelled it runs at once, here. A token that cannot be cancelled never runs it.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// The cancelling side of tokens. Cancel() may be called from any thread; it runs the registered
// callbacks in registration order on that thread (a throwing one is logged, the rest still run).
// Waits in this engine end on the spot when their token is cancelled and their task resumes with
// OperationCanceledException at the next point of the wait's timing on the main thread.
//
// Anything with a lifetime (a scene object, a screen) ties its work to its end by owning a source,
// handing out Token(), and cancelling it when it ends.
//
// Destroying or disposing a source unregisters it from its linked parents and stops its
// CancelAfter timer; its tokens stay valid and simply never get cancelled afterwards. Move-only.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // Throws ObjectDisposedException after Dispose().
    void Cancel();
    // Cancels after the delay on the current runtime's clock (main thread). A later call replaces
    // the earlier timer; a zero delay cancels at once. Negative: ArgumentOutOfRangeException.
    template <class Rep, class Period>
    void CancelAfter(std::chrono::duration<Rep, Period> delay, DelayType type = DelayType::UnscaledDeltaTime) {
        CancelAfterNanoseconds(std::chrono::round<std::chrono::nanoseconds>(
                                   std::chrono::duration<double, Period>(delay)), type);
    }
    void CancelAfter(int milliseconds, DelayType type = DelayType::UnscaledDeltaTime) {
        CancelAfter(std::chrono::milliseconds(milliseconds), type);
    }

    bool IsCancellationRequested() const;
    CancellationToken Token() const;
    void Dispose();

    // A source cancelled when any of the tokens is (at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <class... Tokens>
        requires(std::same_as<Tokens, CancellationToken> && ...)
    static CancellationTokenSource CreateLinkedTokenSource(const Tokens&... tokens) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{tokens...});
    }

private:
    void CancelAfterNanoseconds(std::chrono::nanoseconds delay, DelayType type);
    void ThrowIfDisposed() const;

    std::shared_ptr<detail::CancellationState> state_;
    std::vector<CancellationTokenRegistration> links_;
    WaitTicket timer_;
    bool disposed_ = false;
};

} // namespace engine
