#pragma once

#include "engine/anim/FrameData.h"

namespace engine {
class Object;
}

namespace engine::anim {

class ClipBehaviour;
struct TimelineClip;

// One input of a track's mixer: a clip of the track as the current evaluation sees it.
struct ClipInput {
    // 1 while the clip covers the timeline's time, else 0 (clips never blend).
    float weight = 0.0f;
    // Seconds since the clip's start, clamped to [0, duration].
    double localTime = 0.0;
    double duration = 0.0;
    // The clip's instance for this graph; null for a clip without an asset.
    ClipBehaviour* behaviour = nullptr;
    const TimelineClip* clip = nullptr;
};

// The per-graph instance of a clip. The director calls OnBehaviourPlay when the clip starts covering
// the time (or the paused graph resumes), ProcessFrame on every evaluation while it does, and
// OnBehaviourPause when it stops covering it, the graph pauses or the graph is released.
// `binding` is what the clip's track is bound to, or null.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnBehaviourPlay(const ClipInput&, const FrameData&) {}
    virtual void ProcessFrame(const ClipInput&, const FrameData&, Object* /*binding*/) {}
    virtual void OnBehaviourPause(const ClipInput&, const FrameData&) {}
};

} // namespace engine::anim
