/*
 * Turns the weights of a track's clips into the active flag of one scene object. The track only
 * creates the mixer, and the mixer keeps no state of its own: it works the flag out afresh from
 * the inputs and the binding passed to each ProcessFrame call.
 */
#include "engine/anim/ActivationTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

namespace engine::anim {

namespace {

class ActivationMixer : public TrackMixer {
public:
    void ProcessFrame(std::span<const ClipInput> inputs, const FrameData&, Object* binding) override {
        SceneObject* object = dynamic_cast<SceneObject*>(binding);
        if (object == nullptr) {
            if (auto* component = dynamic_cast<Component*>(binding)) object = component->GetSceneObject();
        }
        if (object == nullptr) return;
        // Starts at false, so a track with no inputs, or with weights all at zero, switches the
        // object off. Weights 0 and 0.2 give true.
        bool active = false;
        for (const auto& input : inputs) active = active || input.weight > 0.0f;
        if (object->ActiveSelf() != active) object->SetActive(active);
    }
};

} // namespace

std::unique_ptr<TrackMixer> ActivationTrack::CreateTrackMixer(PlayableDirector&, Object*) {
    return std::make_unique<ActivationMixer>();
}

ENGINE_REGISTER_TYPE(ActivationTrack, "Engine.Timeline.") {
    RegisterTrack<ActivationTrack>(module, names);
}

} // namespace engine::anim
