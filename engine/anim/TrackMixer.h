#pragma once

#include "engine/anim/ClipBehaviour.h"
#include "engine/anim/FrameData.h"

#include <span>

namespace engine::anim {

// A track's per-graph mixer: one input per clip of the track, in clip order. ProcessFrame runs
// on every evaluation, after the playing clips' own ProcessFrame.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void ProcessFrame(std::span<const ClipInput> /*inputs*/, const FrameData&, Object* /*binding*/) {}
};

} // namespace engine::anim
