#pragma once

#include "engine/math/Vector3.h"
#include "game/input/ITouchTarget.h"

namespace game {

// A drop target: takes a drag of its own Id.
class IDrop : public virtual ITouchTarget {
public:
    virtual void OnDrop(const engine::Vector3& position) = 0;
};

} // namespace game
