#pragma once

#include <chrono>
#include <cstdint>

namespace services {

// A stopwatch of real time (the engine clock's monotonic time, not the game's time scale) that
// can be paused.
class UnScaleInGameStopWatch {
public:
    // Running from 0.
    UnScaleInGameStopWatch();

    void Reset();
    void Pause();
    void Resume();
    // Elapsed milliseconds, paused spans left out.
    std::int64_t GetTime() const;
    bool IsPaused() const { return isPaused; }

private:
    std::chrono::nanoseconds elapsedBeforeStart{0};
    std::chrono::nanoseconds startedAt{0};
    bool isPaused = false;
};

} // namespace services
