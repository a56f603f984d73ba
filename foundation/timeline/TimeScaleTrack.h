/*
 * Declares a track whose clips set the engine's global time scale. The behaviour does the work;
 * the clip holds it as a template, and the mixer adds nothing of its own.
 */
#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"

#include <boost/describe.hpp>

namespace foundation {

// Sets the engine's time scale every frame the clip plays; back to 1 when it stops.
class TimeScaleBehaviour : public engine::anim::ClipBehaviour {
public:
    // Applied as it stands, since ProcessFrame ignores its ClipInput: 0.5 is set as 0.5 whatever
    // the clip's weight.
    float timeScale = 1.0f;

    void ProcessFrame(const engine::anim::ClipInput&, const engine::anim::FrameData&, engine::Object*) override;
    void OnBehaviourPause(const engine::anim::ClipInput&, const engine::anim::FrameData&) override;

    BOOST_DESCRIBE_CLASS(TimeScaleBehaviour, (), (timeScale), (), ())
};

class TimeScaleClip : public engine::anim::TemplateClipAsset<TimeScaleBehaviour> {};

class TimeScaleMixerBehaviour : public engine::anim::TrackMixer {};

class TimeScaleTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector&, engine::Object*) override {
        return std::make_unique<TimeScaleMixerBehaviour>();
    }
};

} // namespace foundation
