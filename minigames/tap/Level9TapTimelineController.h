#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/broker/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/controllers/BaseGameplayController.h"

#include <memory>

namespace minigames {

class Level9TapTimelineScreenPresenter;

// Level 9: the main timeline plays only while the player keeps tapping; it pauses once no tap came
// for `timeout` seconds, and the fill shows how far it has come. How it ends is the template's.
class Level9TapTimelineController : public game::BaseGameplayController {
public:
    // The per-frame step, the tap screen, then the base's set-up.
    engine::Task<void> InitLevel() override;
    // Bound in the template: taps count from here on.
    void StartPlayTimeline();
    void OnClickBtnTimeline();
    // Stops the per-frame step.
    engine::Task<void> EndLevel() override;
    engine::Task<void> DestroyLevel() override;

    engine::Ref<engine::anim::PlayableDirector> playbleTimeline;
    engine::Ref<engine::anim::PlayableDirector> loopTimeline;
    engine::Ref<engine::ui::Image> fillImage;
    float timeout = 0.4f;

protected:
    // A level that ends without EndLevel (a loss, its destruction) stops its step too.
    void OnDestroy() override;

private:
    void UpdateTimer();

    float count = 0.0f;
    float lastClickTime = 0.0f;
    engine::Subscription disposable;
    bool canPlayGame = false;
    std::shared_ptr<Level9TapTimelineScreenPresenter> iscreenPresenter;

    BOOST_DESCRIBE_CLASS(Level9TapTimelineController, (game::BaseGameplayController),
                         (playbleTimeline, loopTimeline, fillImage, timeout), (), ())
};

} // namespace minigames
