/*
 * Measures time as a banked total plus, while running, the span since startedAt.
 */
#include "services/session/UnScaleInGameStopWatch.h"

#include "engine/runtime/Clock.h"

namespace services {
namespace {

std::chrono::nanoseconds Now() { return engine::Clock::Current().Monotonic(); }

} // namespace

UnScaleInGameStopWatch::UnScaleInGameStopWatch() : startedAt(Now()) {}

void UnScaleInGameStopWatch::Reset() {
    elapsedBeforeStart = std::chrono::nanoseconds{0};
    startedAt = Now();
    isPaused = false;
}

void UnScaleInGameStopWatch::Pause() {
    // A second Pause would bank the same span again.
    if (isPaused) return;
    elapsedBeforeStart += Now() - startedAt;
    isPaused = true;
}

void UnScaleInGameStopWatch::Resume() {
    // Moving startedAt on a running watch would lose the span not yet banked.
    if (!isPaused) return;
    startedAt = Now();
    isPaused = false;
}

std::int64_t UnScaleInGameStopWatch::GetTime() const {
    // Running 300 ms, pausing 500 ms and running 200 ms gives 300 banked + 200 = 500.
    const auto elapsed = isPaused ? elapsedBeforeStart : elapsedBeforeStart + (Now() - startedAt);
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

} // namespace services
