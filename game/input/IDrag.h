#pragma once

#include "engine/math/Vector3.h"
#include "game/input/ITouchTarget.h"

namespace game {

// A drag target: follows the finger, then succeeds on a matching drop or fails on none.
class IDrag : public virtual ITouchTarget {
public:
    virtual void OnBeginDrag(const engine::Vector3& worldPosition) = 0;
    virtual void OnDrag(const engine::Vector3& worldPosition) = 0;
    virtual void OnEndDrag(const engine::Vector3& worldPosition) = 0;
    virtual void DragSucceed() = 0;
    virtual void DragFailed() = 0;
};

} // namespace game
