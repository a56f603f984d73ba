#pragma once

#include "game/input/EngineActionDragTargetView.h"

namespace game {

// A drag target that springs back to where it was made at the end of every drag; what a drop
// does is bound to the events.
class DragcanResetView : public EngineActionDragTargetView {
public:
    void OnEndDrag(const engine::Vector3& position) override;

    engine::Vector3 lastPosition;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(DragcanResetView, (EngineActionDragTargetView), (), (), ())
};

} // namespace game
