/*
 * Declares the counting track for engine::TextMesh. The clip carries a TextCounterBehaviour as its
 * template, and that behaviour does the per-frame work, while the mixer adds nothing to its base
 * class.
 */
#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"
#include "foundation/timeline/TimelineCurve.h"

#include <boost/describe.hpp>

#include <string>

namespace foundation {

// Counts from startValue to endValue on the bound engine::TextMesh while the clip plays.
class TextCounterBehaviour : public engine::anim::ClipBehaviour {
public:
    // Both ends are whole numbers here, whereas UITextCounterBehaviour takes floats.
    int startValue = 0;
    int endValue = 0;
    TimelineCurve curveType = TimelineCurve::Linear;
    float curve = 0.0f;
    std::string format = "{0}";

    void ProcessFrame(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame,
                      engine::Object* binding) override;

    // Boost.Describe sees just the members listed here, so a new field stays invisible to
    // reflection until it is added.
    BOOST_DESCRIBE_CLASS(TextCounterBehaviour, (), (startValue, endValue, curveType, curve, format), (), ())
};

class TextCounterClip : public engine::anim::TemplateClipAsset<TextCounterBehaviour> {};

class TextCounterMixerBehaviour : public engine::anim::TrackMixer {};

class TextCounterTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector&, engine::Object*) override {
        return std::make_unique<TextCounterMixerBehaviour>();
    }
};

} // namespace foundation
