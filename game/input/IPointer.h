#pragma once

#include "engine/math/Vector3.h"
#include "game/input/ITouchTarget.h"

namespace game {

// A tap target: pressed, released, and released over itself.
class IPointer : public virtual ITouchTarget {
public:
    virtual void OnPointDown(const engine::Vector3& position) = 0;
    virtual void OnPointRelease(const engine::Vector3& position) = 0;
    virtual void OnPointUpSuccess(const engine::Vector3& position) = 0;
};

} // namespace game
