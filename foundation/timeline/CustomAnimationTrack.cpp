/*
 * Starts named animation states on the bound Animation as the timeline reaches their clips, and
 * registers the track with its clip type. The mixer does the work each frame; the behaviours only
 * carry settings.
 */
#include "foundation/timeline/CustomAnimationTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/types/RegisterType.h"

namespace foundation {

void CustomAnimationMixerBehaviour::ProcessFrame(std::span<const engine::anim::ClipInput> inputs,
                                                 const engine::anim::FrameData&, engine::Object* binding) {
    auto* animation = dynamic_cast<engine::anim::Animation*>(binding);
    if (animation == nullptr) return;
    for (const auto& input : inputs) {
        // A clip with no weight is not active at this time and must not start anything.
        if (input.weight <= 0.0f) continue;
        const auto* behaviour = dynamic_cast<const CustomAnimationBehaviour*>(input.behaviour);
        if (behaviour == nullptr) continue;
        animation->SetEnabled(true);
        engine::anim::AnimationState* state = animation->GetState(behaviour->animationName);
        // A state already playing is left alone; otherwise every frame would set it back to
        // startTime. Changed clip settings therefore apply only at the next start.
        if (state == nullptr || animation->IsPlaying(behaviour->animationName)) continue;
        state->time = behaviour->startTime;
        state->wrapMode = behaviour->wrapMode;
        if (behaviour->crossFade) {
            animation->CrossFade(behaviour->animationName, 0.5f, engine::anim::PlayMode::StopAll);
        } else {
            animation->Play(behaviour->animationName, engine::anim::PlayMode::StopAll);
        }
        state->speed = behaviour->speed;
    }
}

ENGINE_REGISTER_TYPE(CustomAnimationTrack, "Corvale.") {
    engine::anim::RegisterTrack<CustomAnimationTrack, CustomAnimationClip>(module, names);
}

} // namespace foundation
