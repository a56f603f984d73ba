#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Tween.h"
#include "game/controllers/BaseGameplayController.h"

#include <memory>

namespace foundation {
class SoundSetting;
}

namespace minigames {

class Level16SecretTextingPopupPresenter;

// Level 16: while the player holds the touch target the message types and the bar fills at 8 a
// second; the partner wakes at random moments, and a hold seen while they are awake is caught (the
// outro, whose end loses the level in the template). A full bar wins.
class Level16SecretTextingController : public game::BaseGameplayController {
public:
    // Its own set-up: the models, the level camera, the popup, touch input off.
    engine::Task<void> InitLevel() override;
    // Bound in the template when play begins: input on and the partner's wake-up cycle.
    void PlayGame();
    // Bound to the touch target's press and release.
    void OnTouchDown();
    void OnTouchUp();
    void OnLoseLevel();
    // The cycle stops first.
    engine::Task<void> WinLevel() override;

    float CurrentProgress() const { return currentProgress; }
    bool IsAwake() const { return isAwake; }

    engine::Ref<engine::anim::Animator> sleepingCharAnimator;
    engine::Ref<engine::anim::Animator> loverCharAnimator;
    engine::anim::AnimationClip wakingAnimation;
    engine::Ref<engine::anim::PlayableDirector> outro;
    engine::Ref<engine::AudioSource> AudioSource;

protected:
    void OnDestroy() override;

private:
    static engine::Task<void> LoverRandomWakeUp(engine::Ref<Level16SecretTextingController> self,
                                                engine::CancellationToken token);
    void KillProgress();
    void SetWaking(bool waking);

    // From the scene's container at init (the inject method is the base's).
    std::shared_ptr<foundation::SoundSetting> soundSetting;
    std::unique_ptr<engine::CancellationTokenSource> CancellationTokenSource;
    float currentProgress = 0.0f;
    bool isAwake = false;
    std::shared_ptr<Level16SecretTextingPopupPresenter> presenter;
    std::shared_ptr<engine::tween::Tween> increaseProgressTween;

    BOOST_DESCRIBE_CLASS(Level16SecretTextingController, (game::BaseGameplayController),
                         (sleepingCharAnimator, loverCharAnimator, wakingAnimation, outro, AudioSource), (), ())
};

} // namespace minigames
