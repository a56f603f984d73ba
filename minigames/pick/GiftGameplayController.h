#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/broker/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/controllers/BaseGameplayController.h"

#include <memory>

namespace minigames {

class GiftLevelScreenPresenter;

// The gift: boxes stand in the scene and a tap anywhere is cast as a ray from the main camera;
// the first box it meets plays its own result timeline, whose end (EndGame, bound in the
// template) wins. Only the first box hit counts.
class GiftGameplayController : public game::BaseGameplayController {
public:
    // The gift screen, the intro's hand-over to the loop, then the base set-up (not awaited).
    engine::Task<void> InitLevel() override;
    engine::Task<void> StartLevel() override;
    engine::Task<void> DestroyLevel() override;

    // The gift screen's tap, at the pointer's position.
    void OnPointerDown();
    void EndGame();

    engine::Ref<engine::anim::PlayableDirector> Intro;
    engine::Ref<engine::anim::PlayableDirector> Loop;
    engine::Ref<engine::anim::PlayableDirector> Shit;
    engine::Ref<engine::anim::PlayableDirector> Ring;
    engine::Ref<engine::anim::PlayableDirector> Cockroach;

    static constexpr float RaycastDistance = 100.0f;

private:
    std::shared_ptr<GiftLevelScreenPresenter> iScreenPresenter;
    engine::Subscription introStopped_;
    // Set by the first box hit: a later tap would play a second result and win twice.
    bool boxSelected_ = false;

    BOOST_DESCRIBE_CLASS(GiftGameplayController, (game::BaseGameplayController),
                         (Intro, Loop, Shit, Ring, Cockroach), (), ())
};

} // namespace minigames
