#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"
#include "foundation/timeline/TimelineCurve.h"

#include <boost/describe.hpp>

namespace foundation {

// Moves the bound engine::ui::Slider from startValue to endValue while the clip plays; Linear
// progress is the clip's local time over its duration, without the counters' half frame.
class SliderBehaviour : public engine::anim::ClipBehaviour {
public:
    float startValue = 0.0f;
    float endValue = 0.0f;
    TimelineCurve curveType = TimelineCurve::Linear;
    float curve = 0.0f;

    void ProcessFrame(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame,
                      engine::Object* binding) override;

    BOOST_DESCRIBE_CLASS(SliderBehaviour, (), (startValue, endValue, curveType, curve), (), ())
};

class SliderClip : public engine::anim::TemplateClipAsset<SliderBehaviour> {};

class SliderMixerBehaviour : public engine::anim::TrackMixer {};

class SliderTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector&, engine::Object*) override {
        return std::make_unique<SliderMixerBehaviour>();
    }
};

} // namespace foundation
