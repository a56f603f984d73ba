#pragma once

#include "game/input/EngineActionDragTargetView.h"

namespace minigames {

// The powder of level 30: every drag step adds `step` to the progress; from powderTarget on,
// each step raises the success event too (the target itself is not completed by it).
class BabyPowder : public game::EngineActionDragTargetView {
public:
    void OnDrag(const engine::Vector3& position) override;

    float powderTarget = 1.0f;
    float step = 0.1f;
    float powderProgress = 0.0f;

protected:
    void OnEnable() override;

private:
    BOOST_DESCRIBE_CLASS(BabyPowder, (game::EngineActionDragTargetView), (powderTarget, step), (), ())
};

} // namespace minigames
