#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/EventSystem.h"

#include <optional>

namespace screens {

// Plays a view's intro and outro timelines while touch input is locked. Each timeline has its
// own completion and its own hold on the event system's counted input lock: a play that
// supersedes a pending one of the same timeline completes the old task, and input stays locked
// until the last playing timeline stops (or this component goes).
class UIScreenTransition : public engine::Component {
public:
    engine::anim::PlayableDirector* IntroAnimation() const { return introAnimation.TryGet(); }
    engine::anim::PlayableDirector* OutroAnimation() const { return outroAnimation.TryGet(); }

    // Complete at once when the timeline has no asset; otherwise when it stops.
    engine::Task<void> PlayIntroAnim() { return Play(intro_); }
    engine::Task<void> PlayOutroAnim() { return Play(outro_); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Timeline {
        engine::Ref<engine::anim::PlayableDirector>* director;
        std::optional<engine::TaskCompletionSource<void>> animationTask;
        engine::ui::EventSystem::InputLock lock;
        engine::Action<engine::anim::PlayableDirector&>::Handler onStopped;
    };

    void Prepare(Timeline& timeline, const char* missingWarning);
    engine::Task<void> Play(Timeline& timeline);
    void OnStopped(Timeline& timeline);

    engine::Ref<engine::anim::PlayableDirector> introAnimation;
    engine::Ref<engine::anim::PlayableDirector> outroAnimation;
    bool lockInput = true;
    // The timelines' clock.
    engine::anim::DirectorUpdateMode directorUpdateMode = engine::anim::DirectorUpdateMode::UnscaledGameTime;

    engine::Ref<engine::ui::EventSystem> eventSystem;
    Timeline intro_{&introAnimation, {}, {}, {}};
    Timeline outro_{&outroAnimation, {}, {}, {}};

    BOOST_DESCRIBE_CLASS(UIScreenTransition, (engine::Component), (), (),
                         (introAnimation, outroAnimation, lockInput, directorUpdateMode))
};

} // namespace screens
