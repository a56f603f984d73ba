#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"
#include "engine/events/Action.h"
#include "foundation/timeline/TimelineCurve.h"

#include <boost/describe.hpp>

#include <string>

namespace foundation {

// Raised with the counter's value every frame it is shown.
using TextCounterEvent = engine::Action<float>;

// Counts from startValue to endValue on the bound engine::ui::Text while the clip plays.
// onUpdate is not clip data (a timeline asset cannot refer to scene objects): code listens on the
// clip's instance (PlayableDirector::GetBehaviour), or on the clip's template before the graph is
// built, since every instance copies the template.
class UITextCounterBehaviour : public engine::anim::ClipBehaviour {
public:
    float startValue = 0.0f;
    float endValue = 0.0f;
    TimelineCurve curveType = TimelineCurve::Linear;
    float curve = 0.0f;
    std::string format = "{0}";
    TextCounterEvent onUpdate;

    void ProcessFrame(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame,
                      engine::Object* binding) override;

    BOOST_DESCRIBE_CLASS(UITextCounterBehaviour, (), (startValue, endValue, curveType, curve, format), (), ())
};

class UITextCounterClip : public engine::anim::TemplateClipAsset<UITextCounterBehaviour> {};

class UITextCounterMixerBehaviour : public engine::anim::TrackMixer {};

class UITextCounterTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector&, engine::Object*) override {
        return std::make_unique<UITextCounterMixerBehaviour>();
    }
};

} // namespace foundation
