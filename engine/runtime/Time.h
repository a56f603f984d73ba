#pragma once

namespace engine {

// The engine's time as the game reads it, from the current runtime (main thread). Values are the
// frame's: they change when a frame starts, except RealtimeSinceStartup, which reads the clock.
// Inside a fixed step DeltaTime() is the fixed step and ScaledTime() the fixed time. With no
// current runtime the getters give start values (zero times, scale 1) and setters throw
// InvalidOperationException.
class Time {
public:
    // Scaled frame delta in seconds.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since start.
    static float ScaledTime();
    static float UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    static bool InFixedTimeStep();
    // The clock's time since the runtime started, not clamped and not frame-quantised.
    static float RealtimeSinceStartup();
    static int FrameCount();
    // The longest unscaled delta one frame may have: a stall does not fast-forward the game.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
};

} // namespace engine
