#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Ref.h"
#include "game/controllers/BaseActionGameplayController.h"

#include <memory>

namespace minigames {

class Level15TapPercentTimeLineScreenPresenter;

// Level 24: one lucky-bar tap without the percentage bar: Red or Yellow plays the losing
// timeline, Green the winning one. How each ends the level is the template's.
class Level24TapPercentTimeline : public game::BaseActionGameplayController {
public:
    // Bound to the end of the intro: the lucky bar (shown again when already opened).
    void OnTimelineFinish();
    void OnClickBtnTimeline(int value);

    engine::Ref<engine::anim::PlayableDirector> winTimeline;
    engine::Ref<engine::anim::PlayableDirector> loseTimeline;
    engine::Ref<engine::anim::PlayableDirector> loopTimeline;

private:
    static engine::Task<void> OpenLuckyBar(engine::Ref<Level24TapPercentTimeline> self);

    std::shared_ptr<Level15TapPercentTimeLineScreenPresenter> presenter;

    BOOST_DESCRIBE_CLASS(Level24TapPercentTimeline, (game::BaseActionGameplayController),
                         (winTimeline, loseTimeline, loopTimeline), (), ())
};

} // namespace minigames
