/*
 * Keeps a small clock for an effect: two flags, never both set, the time in the current pass, and
 * a countdown for particles that outlive emission.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/content/RegisterComponent.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace engine::anim {

void ParticleSystem::Play() {
    // Leaving a pause keeps time_; only a start from stopped begins a new pass.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::Stop(StopBehavior behavior) {
    if (playing_ || paused_) lingering_ = behavior == StopBehavior::StopEmitting ? startLifetime : 0.0f;
    if (behavior == StopBehavior::StopEmittingAndClear) lingering_ = 0.0f;
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void ParticleSystem::Clear() { lingering_ = 0.0f; }

void ParticleSystem::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    const float delta = engine::Time::DeltaTime();
    if (paused_) return;
    // Counted down before the end is handled below, so a lifetime set this frame keeps its full
    // length.
    if (lingering_ > 0.0f) lingering_ = std::max(0.0f, lingering_ - delta);
    if (!playing_) return;
    time_ += delta;
    if (time_ < duration) return;
    // Without the duration check, a zero duration would make the loop below subtract 0 forever.
    // With duration 5, a time_ of 5.2 becomes 0.2.
    if (loop && duration > 0.0f) {
        while (time_ >= duration) time_ -= duration;
        return;
    }
    playing_ = false;
    time_ = duration;
    lingering_ = startLifetime;
}

ENGINE_REGISTER_TYPE(ParticleSystem, "Engine.") {
    content::RegisterComponent<ParticleSystem>(module, names)
        .Base<Component>()
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Clear", &ParticleSystem::Clear);
}

} // namespace engine::anim
