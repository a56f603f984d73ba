/*
 * Defines a timeline track whose clips have no effect of their own. Behaviour and mixer override
 * nothing and the behaviour describes no fields, so a clip carries only what its base classes
 * hold.
 */
#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"

#include <boost/describe.hpp>

namespace foundation {

// Clips that only mark places on the timeline.
class MarkerBehaviour : public engine::anim::ClipBehaviour {
    BOOST_DESCRIBE_CLASS(MarkerBehaviour, (), (), (), ())
};

class MarkerClip : public engine::anim::TemplateClipAsset<MarkerBehaviour> {};

class MarkerMixerBehaviour : public engine::anim::TrackMixer {};

class MarkerTrack : public engine::anim::TrackAsset {
public:
    std::unique_ptr<engine::anim::TrackMixer> CreateTrackMixer(engine::anim::PlayableDirector&, engine::Object*) override {
        return std::make_unique<MarkerMixerBehaviour>();
    }
};

} // namespace foundation
