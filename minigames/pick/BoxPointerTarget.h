#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Ref.h"
#include "game/input/EngineActionPointerTargetView.h"

namespace minigames {

// A gift box the player can tap; opening it shows and plays its timeline.
class BoxPointerTarget : public game::EngineActionPointerTargetView {
public:
    void OpenBox();

    engine::Ref<engine::anim::PlayableDirector> openBoxTimeline;
    bool hasOpenedBox = false;
    // The box holds the bad gift.
    bool isShit = false;

private:
    BOOST_DESCRIBE_CLASS(BoxPointerTarget, (game::EngineActionPointerTargetView), (openBoxTimeline, isShit),
                         (), ())
};

} // namespace minigames
