#pragma once

#include <functional>
#include <utility>

namespace engine {

// Ends a subscription when disposed or destroyed. Move-only; disposing twice, or after the
// publisher is gone, does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    Subscription(Subscription&& other) noexcept : dispose_(std::exchange(other.dispose_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::exchange(other.dispose_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto dispose = std::exchange(dispose_, nullptr)) dispose();
    }
    bool IsActive() const noexcept { return static_cast<bool>(dispose_); }

private:
    std::function<void()> dispose_;
};

} // namespace engine
