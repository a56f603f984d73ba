#pragma once

#include "engine/anim/TrackAsset.h"

namespace engine::anim {

// A track for markers only: they call operations on what the track is bound to.
class SignalTrack : public TrackAsset {};

} // namespace engine::anim
