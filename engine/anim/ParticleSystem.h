#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Describe.h"

#include <boost/describe.hpp>

namespace engine::anim {

// A particle effect's timing, without particles: it emits for `duration` seconds of scaled time
// (advanced in its Update), starting over when it loops. After emission ends (the duration or
// Stop), particles are taken to live `startLifetime` more seconds, which IsAlive reports.
class ParticleSystem : public Component {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the live particles; emission goes on.
    void Clear();
    void Pause();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    bool IsAlive() const { return playing_ || paused_ || lingering_ > 0.0f; }
    // Seconds since the current pass started.
    float Time() const { return time_; }

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float lingering_ = 0.0f;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Component), (duration, loop, playOnAwake, startLifetime), (), ())
};

} // namespace engine::anim
