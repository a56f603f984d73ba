#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"

#include <boost/describe.hpp>

#include <string>

namespace foundation {

// Plays a named state of the bound engine::anim::Animation when the clip is reached.
class CustomAnimationBehaviour : public engine::anim::ClipBehaviour {
public:
    std::string animationName;
    float startTime = 0.0f;
    engine::anim::WrapMode wrapMode = engine::anim::WrapMode::Default;
    bool crossFade = false;
    float speed = 1.0f;

    BOOST_DESCRIBE_CLASS(CustomAnimationBehaviour, (), (animationName, startTime, wrapMode, crossFade, speed), (), ())
};

class CustomAnimationClip : public engine::anim::TemplateClipAsset<CustomAnimationBehaviour> {};

// Each frame, for every clip the time is in: enables the animation and starts the clip's state if
// it is not playing (at startTime, with its wrap mode and speed; cross-fading over 0.5 s or not).
class CustomAnimationMixerBehaviour : public engine::anim::TrackMixer {
public:
    void ProcessFrame(std::span<const engine::anim::ClipInput> inputs, const engine::anim::FrameData&,
                      engine::Object* binding) override;
};

class CustomAnimationTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector&, engine::Object*) override {
        return std::make_unique<CustomAnimationMixerBehaviour>();
    }
};

} // namespace foundation
