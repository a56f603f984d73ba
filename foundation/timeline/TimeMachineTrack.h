#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TrackAsset.h"
#include "engine/scene/Ref.h"
#include "foundation/timeline/Condition.h"
#include "foundation/timeline/TimeMachineAction.h"

#include <boost/describe.hpp>

#include <set>
#include <string>
#include <unordered_map>

namespace foundation {

// Jumps and loops inside a timeline: a Marker clip names a place, a jump clip whose condition is
// met sends the playhead back (to a time or a marker) each time it is reached, so Always loops
// until code sets the condition to Never.
class TimeMachineBehaviour : public engine::anim::ClipBehaviour {
public:
    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;
    bool clipExecuted = false;

    bool ConditionMet() const { return condition == Condition::Always; }

    BOOST_DESCRIBE_CLASS(TimeMachineBehaviour, (),
                         (action, condition, markerToJumpTo, markerLabel, timeToJumpTo, clipExecuted), (), ())
};

class TimeMachineClip : public engine::anim::ClipAsset {
public:
    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;

    std::shared_ptr<engine::anim::ClipBehaviour> CreateBehaviour(engine::anim::PlayableDirector& director) override;

    BOOST_DESCRIBE_CLASS(TimeMachineClip, (), (action, condition, markerToJumpTo, markerLabel, timeToJumpTo), (), ())
};

class TimeMachineMixerBehaviour : public engine::anim::TrackMixer {
public:
    // Marker label to its first clip's start time.
    std::unordered_map<std::string, double> markerClips;
    engine::Ref<engine::anim::PlayableDirector> director;

    void ProcessFrame(std::span<const engine::anim::ClipInput> inputs, const engine::anim::FrameData&,
                      engine::Object* binding) override;

private:
    // Jump targets already reported as unknown.
    std::set<std::string> reported_;
};

// Names its clips by their action ("● label", "↩ 1.5", "↩︎  label", "||") and records the markers
// when a director builds its graph.
class TimeMachineTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector& director,
                                                               engine::Object* binding) override;
};

} // namespace foundation
