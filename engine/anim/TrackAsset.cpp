#include "engine/anim/TrackAsset.h"

namespace engine::anim {

std::unique_ptr<TrackMixer> TrackAsset::CreateTrackMixer(PlayableDirector&, Object*) {
    return std::make_unique<TrackMixer>();
}

} // namespace engine::anim
