#pragma once

#include "engine/anim/TrackAsset.h"

namespace engine::anim {

// Keeps the bound scene object (or a bound component's object) active while one of the track's
// clips covers the time, inactive otherwise. What the object is after the graph ends is left as
// the last evaluation made it.
class ActivationTrack : public TrackAsset {
public:
    std::unique_ptr<TrackMixer> CreateTrackMixer(PlayableDirector& director, Object* binding) override;
};

} // namespace engine::anim
