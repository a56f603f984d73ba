/*
 * Moves the playhead of a running timeline from clips placed on it. When the mixer is created, the
 * track labels its clips and gathers marker start times into markerClips; the mixer's ProcessFrame
 * later looks jump targets up there. Behaviours are separate copies of the clip settings, so the
 * state a run changes stays off the asset.
 */
#include "foundation/timeline/TimeMachineTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

namespace foundation {

// Each field is copied by hand, so a setting added to the clip has to be added here too.
// clipExecuted is not copied and starts false in every new behaviour.
std::shared_ptr<engine::anim::ClipBehaviour> TimeMachineClip::CreateBehaviour(engine::anim::PlayableDirector&) {
    auto behaviour = std::make_shared<TimeMachineBehaviour>();
    behaviour->action = action;
    behaviour->condition = condition;
    behaviour->markerToJumpTo = markerToJumpTo;
    behaviour->markerLabel = markerLabel;
    behaviour->timeToJumpTo = timeToJumpTo;
    return behaviour;
}

std::unique_ptr<engine::anim::TrackMixer> TimeMachineTrack::CreateTrackMixer(engine::anim::PlayableDirector& director,
                                                                             engine::Object*) {
    auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
    for (auto& clip : clips) {
        const auto* asset = dynamic_cast<const TimeMachineClip*>(clip.asset.get());
        if (asset == nullptr) continue;
        switch (asset->action) {
        case TimeMachineAction::Marker:
            clip.displayName = "\u25CF " + asset->markerLabel;
            // try_emplace keeps the first entry for a label: with "A" at 2.0 followed in clip
            // order by "A" at 5.0, jumps to "A" go to 2.0.
            mixer->markerClips.try_emplace(asset->markerLabel, clip.start);
            break;
        case TimeMachineAction::JumpToTime:
            clip.displayName = "\u21A9 " + engine::ToString(asset->timeToJumpTo);
            break;
        case TimeMachineAction::JumpToMarker:
            // U+FE0E asks for the text form of the arrow instead of the emoji form.
            clip.displayName = "\u21A9\uFE0E  " + asset->markerToJumpTo;
            break;
        case TimeMachineAction::Pause:
            clip.displayName = "||";
            break;
        }
    }
    mixer->director = engine::Ref<engine::anim::PlayableDirector>(&director);
    return mixer;
}

void TimeMachineMixerBehaviour::ProcessFrame(std::span<const engine::anim::ClipInput> inputs,
                                             const engine::anim::FrameData&, engine::Object*) {
    auto* player = director.TryGet();
    if (player == nullptr) return;
    for (const auto& input : inputs) {
        // A clip without weight is not active at this moment, so it must not move the playhead.
        if (input.weight <= 0.0f) continue;
        auto* behaviour = dynamic_cast<TimeMachineBehaviour*>(input.behaviour);
        if (behaviour == nullptr || behaviour->clipExecuted || !behaviour->ConditionMet()) continue;
        switch (behaviour->action) {
        case TimeMachineAction::JumpToTime:
            // Jumps leave clipExecuted false, so the clip can jump again when the playhead
            // returns. The loop also goes on after a jump: with two active jump clips, the later
            // input's SetTime comes last.
            player->SetTime(behaviour->timeToJumpTo);
            break;
        case TimeMachineAction::JumpToMarker: {
            // The lookup waits until the jump happens, when all markers are gathered, so a marker
            // clip may stand after the jump clip in the list.
            const auto found = markerClips.find(behaviour->markerToJumpTo);
            if (found != markerClips.end()) {
                player->SetTime(found->second);
            } else if (reported_.insert(behaviour->markerToJumpTo).second) {
                // Would otherwise fail every frame the clip covers.
                engine::Log::Warning("TimeMachineTrack: no marker '" + behaviour->markerToJumpTo + "' to jump to.");
            }
            break;
        }
        case TimeMachineAction::Pause:
            behaviour->clipExecuted = true;
            break;
        case TimeMachineAction::Marker:
            break;
        }
    }
}

ENGINE_REGISTER_TYPE(TimeMachineTrack, "Corvale.") {
    engine::anim::RegisterTrack<TimeMachineTrack, TimeMachineClip>(module, names);
}

} // namespace foundation
