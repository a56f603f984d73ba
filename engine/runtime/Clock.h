#pragma once

#include <chrono>
#include <memory>

namespace engine {

// Where time comes from. The runtime reads Monotonic() once per frame; wall-clock "now" (UTC and
// local) is read through UtcNow() and UtcOffset(). The game runs on SystemClock; tests on a
// ManualClock they advance themselves, so nothing depends on the machine's time.
class IClock {
public:
    virtual ~IClock() = default;
    // Time since an arbitrary origin that never goes backwards.
    virtual std::chrono::nanoseconds Monotonic() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Local time minus UTC at the current instant.
    virtual std::chrono::minutes UtcOffset() const = 0;
};

class SystemClock final : public IClock {
public:
    std::chrono::nanoseconds Monotonic() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::minutes UtcOffset() const override;
};

// Stands still until told to move. Advance moves the monotonic and the wall clock together;
// SetUtcNow jumps the wall clock alone (a changed device clock).
class ManualClock final : public IClock {
public:
    ManualClock();
    std::chrono::nanoseconds Monotonic() const override { return monotonic_; }
    std::chrono::system_clock::time_point UtcNow() const override { return utcNow_; }
    std::chrono::minutes UtcOffset() const override { return utcOffset_; }

    void Advance(std::chrono::nanoseconds by);
    void SetUtcNow(std::chrono::system_clock::time_point now) { utcNow_ = now; }
    void SetUtcOffset(std::chrono::minutes offset) { utcOffset_ = offset; }

private:
    std::chrono::nanoseconds monotonic_{};
    std::chrono::system_clock::time_point utcNow_;
    std::chrono::minutes utcOffset_{};
};

// The process's current clock, read by DateTime::UtcNow() and friends. Starts as a SystemClock.
class Clock {
public:
    static const IClock& Current();
    static std::shared_ptr<IClock> CurrentShared();
    static void SetCurrent(std::shared_ptr<IClock> clock);
    // Back to a SystemClock.
    static void Reset();
};

} // namespace engine
