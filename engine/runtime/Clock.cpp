/*
 * Supplies time from the machine or from a hand-driven clock, and keeps the process's current
 * clock in a shared pointer guarded by a mutex.
 */
#include "engine/runtime/Clock.h"

#include <ctime>
#include <mutex>

namespace engine {

using namespace std::chrono;

nanoseconds SystemClock::Monotonic() const {
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch());
}

system_clock::time_point SystemClock::UtcNow() const { return system_clock::now(); }

minutes SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // An offset of +05:30 is 19800 seconds and gives 330 minutes.
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

// A fixed, recognisable start: 2026-01-01 00:00:00 UTC.
ManualClock::ManualClock() : utcNow_(sys_days(year(2026) / January / 1)) {}

void ManualClock::Advance(nanoseconds by) {
    monotonic_ += by;
    utcNow_ += duration_cast<system_clock::duration>(by);
}

namespace {
std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<IClock>& CurrentClock() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

// The lock covers the lookup, not the use: the reference lasts while this clock stays current or
// is owned elsewhere. CurrentShared keeps the clock alive across a SetCurrent.
const IClock& Clock::Current() {
    std::lock_guard lock(ClockMutex());
    return *CurrentClock();
}

std::shared_ptr<IClock> Clock::CurrentShared() {
    std::lock_guard lock(ClockMutex());
    return CurrentClock();
}

void Clock::SetCurrent(std::shared_ptr<IClock> clock) {
    std::lock_guard lock(ClockMutex());
    // Null turns into a new SystemClock, so the stored pointer can be dereferenced without a
    // check.
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void Clock::Reset() { SetCurrent(nullptr); }

} // namespace engine
