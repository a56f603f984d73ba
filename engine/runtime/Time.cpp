/*
 * Forwards each static time call to whichever runtime is current at that moment and keeps no time
 * state of its own. Getters go through Read, which returns a fixed fallback when there is no
 * runtime. Setters go through Writable, which throws instead, so a written value is never silently
 * lost.
 */
#include "engine/runtime/Time.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// T comes from the fallback and is also the return type, so a float getter must pass 0.0f: with a
// plain 0, a delta of 0.016 would be truncated to 0.
template <class Get, class T>
T Read(Get get, T fallback) {
    const Runtime* runtime = Runtime::Current();
    return runtime ? get(*runtime) : fallback;
}

Runtime& Writable() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) {
        throw InvalidOperationException("There is no current runtime to set time on.");
    }
    return *runtime;
}
} // namespace

float Time::DeltaTime() { return Read([](const Runtime& r) { return r.DeltaTime(); }, 0.0f); }
float Time::UnscaledDeltaTime() { return Read([](const Runtime& r) { return r.UnscaledDeltaTime(); }, 0.0f); }
float Time::ScaledTime() { return Read([](const Runtime& r) { return r.ScaledTime(); }, 0.0f); }
float Time::UnscaledTime() { return Read([](const Runtime& r) { return r.UnscaledTime(); }, 0.0f); }
float Time::TimeScale() { return Read([](const Runtime& r) { return r.TimeScale(); }, 1.0f); }
void Time::SetTimeScale(float scale) { Writable().SetTimeScale(scale); }
// The fallback is not zero: 0.02 s means 50 steps a second, and dividing by it stays finite.
float Time::FixedDeltaTime() { return Read([](const Runtime& r) { return r.FixedDeltaTime(); }, 0.02f); }
void Time::SetFixedDeltaTime(float seconds) { Writable().SetFixedDeltaTime(seconds); }
float Time::FixedTime() { return Read([](const Runtime& r) { return r.FixedTime(); }, 0.0f); }
bool Time::InFixedTimeStep() { return Read([](const Runtime& r) { return r.InFixedTimeStep(); }, false); }
float Time::RealtimeSinceStartup() {
    return Read([](const Runtime& r) { return r.RealtimeSinceStartup(); }, 0.0f);
}
int Time::FrameCount() { return Read([](const Runtime& r) { return r.FrameCount(); }, 0); }
float Time::MaximumDeltaTime() {
    return Read([](const Runtime& r) { return r.MaximumDeltaTime(); }, 1.0f / 3.0f);
}
void Time::SetMaximumDeltaTime(float seconds) { Writable().SetMaximumDeltaTime(seconds); }

} // namespace engine
