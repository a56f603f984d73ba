#pragma once

#include "engine/content/PersistentEvent.h"
#include "engine/physics/ITriggerListener.h"
#include "game/input/EngineActionDragTargetView.h"

namespace minigames {

// The test stick of level 25: dragged like every engine-action drag target, it gains one point of
// progress per physics step and trigger it stays in, and finishes once the progress passes its
// target. Enabling it starts the count again; leaving a trigger keeps it.
class PregnancyTest : public game::EngineActionDragTargetView, public engine::ITriggerListener {
public:
    void OnTriggerStay(engine::Collider& other) override;

    // Raised once in the component's life: a flag, since the template's calls cannot be removed.
    engine::content::PersistentEvent finishTest;
    float PregnancyTestTarget = 100.0f;
    float currentProgress = 0.0f;

protected:
    void OnEnable() override;

private:
    bool finished = false;

    BOOST_DESCRIBE_CLASS(PregnancyTest, (game::EngineActionDragTargetView), (finishTest, PregnancyTestTarget), (), ())
};

} // namespace minigames
