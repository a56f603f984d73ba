#pragma once

#include "engine/anim/ClipBehaviour.h"

#include <memory>

namespace engine::anim {

class PlayableDirector;

// What a timeline clip plays: made by its track family from the clip's "data", it creates the
// clip's behaviour each time a director builds its graph.
class ClipAsset {
public:
    virtual ~ClipAsset() = default;
    virtual std::shared_ptr<ClipBehaviour> CreateBehaviour(PlayableDirector& director) = 0;
};

// The common clip asset: its authored behaviour is the template every instance copies.
template <class B>
class TemplateClipAsset : public ClipAsset {
public:
    B templateBehaviour;

    std::shared_ptr<ClipBehaviour> CreateBehaviour(PlayableDirector&) override {
        return std::make_shared<B>(templateBehaviour);
    }
};

} // namespace engine::anim
