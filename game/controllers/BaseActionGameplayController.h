#pragma once

#include "engine/content/PersistentEvent.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/input/BaseGameTarget.h"

#include <vector>

namespace game {

// A level won by completing its touch targets: the template binds each target's completion to
// OnTargetCompleted and allTargetCompleted to the ending.
class BaseActionGameplayController : public BaseGameplayController {
public:
    // Input as activePlayerInputAtStart, the level camera (also when none), then the base.
    engine::Task<void> InitLevel() override;
    // allTargetCompleted once every target is complete (and at each later completion).
    virtual void OnTargetCompleted(BaseGameTarget* target);
    virtual void SetActiveInput(bool status);
    // Input off; the game never calls it.
    virtual void Dispose();

    std::vector<engine::Ref<BaseGameTarget>> listGameTarget;
    engine::content::PersistentEvent allTargetCompleted;
    // Seconds; read by subclasses.
    int DelayToFinishGame = 0;
    bool activePlayerInputAtStart = true;

protected:
    // Every listed target is complete; a target destroyed with part of the level is not.
    bool AllTargetsCompleted() const;

private:
    BOOST_DESCRIBE_CLASS(BaseActionGameplayController, (BaseGameplayController),
                         (listGameTarget, allTargetCompleted, DelayToFinishGame, activePlayerInputAtStart), (), ())
};

} // namespace game
