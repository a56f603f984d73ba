/*
 * Gives plain tracks a mixer that ignores its clips, and registers the base track type by name.
 */
#include "engine/anim/TrackAsset.h"

#include "engine/types/RegisterType.h"

namespace engine::anim {

std::unique_ptr<TrackMixer> TrackAsset::CreateTrackMixer(PlayableDirector&, Object*) {
    return std::make_unique<TrackMixer>();
}

ENGINE_REGISTER_TYPE(TrackAsset, "Engine.Timeline.") {
    module.Class<TrackAsset>(names);
}

} // namespace engine::anim
