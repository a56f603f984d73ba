#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackMixer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace engine::anim {

class PlayableDirector;

// A stretch of a track: from `start` for `duration` seconds of timeline time.
struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::string displayName;
    // Null for families whose clips carry nothing (the activation track).
    std::shared_ptr<ClipAsset> asset;

    double End() const { return start + duration; }
};

// A point on a track. When the playhead passes it, `operation` (if any) is called as a bindable
// operation on what the track is bound to, with `argument` read invariantly for the operation's
// parameter. A marker without an operation only labels a place.
struct TimelineMarker {
    double time = 0.0;
    std::string name;
    std::string operation;
    std::string argument;
};

// One track of a timeline. A family derives from it (registered with RegisterTrack) and creates
// the mixer its clips play through; the base mixer does nothing.
class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    std::string name;
    std::vector<TimelineClip> clips;
    std::vector<TimelineMarker> markers;

    // Called when a director builds its graph, before the clips' behaviours are made; `binding`
    // is what the director binds this track to (may be null).
    virtual std::unique_ptr<TrackMixer> CreateTrackMixer(PlayableDirector& director, Object* binding);
};

} // namespace engine::anim
