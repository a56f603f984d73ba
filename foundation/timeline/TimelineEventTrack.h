#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/timeline/EventInvocationInfo.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>

namespace foundation {

// Calls a bindable operation, named "Class.Method" by HandlerKey, on a component of TargetObject
// (the object the track is bound to) when the clip starts playing.
class TimelineEventBehaviour : public engine::anim::ClipBehaviour {
public:
    std::string HandlerKey;
    bool IsMethodWithParam = false;
    bool InvokeEventsInEditMode = false;
    engine::Ref<engine::SceneObject> TargetObject;
    std::string ArgValue;

    void OnBehaviourPlay(const engine::anim::ClipInput& input, const engine::anim::FrameData& frame) override;

    // The call HandlerKey names, or null for an empty or "none" key. The component is the first on
    // TargetObject whose class, or whose direct base class, has the key's class name; the
    // operation, its first of the method name taking one argument when IsMethodWithParam, none
    // otherwise. Unparsable keys, a missing target and no such component throw
    // InvalidOperationException with the texts the timeline logs.
    const EventInvocationInfo* Resolve();

    BOOST_DESCRIBE_CLASS(TimelineEventBehaviour, (),
                         (HandlerKey, IsMethodWithParam, InvokeEventsInEditMode, TargetObject, ArgValue), (), ())

private:
    std::shared_ptr<EventInvocationInfo> invocation_;
};

class TimelineEventClip : public engine::anim::TemplateClipAsset<TimelineEventBehaviour> {
public:
    engine::Ref<engine::SceneObject> TrackTargetObject;

    std::shared_ptr<engine::anim::ClipBehaviour> CreateBehaviour(engine::anim::PlayableDirector& director) override;
};

class TimelineEventMixerBehaviour : public engine::anim::TrackMixer {};

// Hands the scene object it is bound to to its clips as their target.
class TimelineEventTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector& director,
                                                               engine::Object* binding) override;
};

} // namespace foundation
