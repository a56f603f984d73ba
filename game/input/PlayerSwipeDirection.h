#pragma once

#include "engine/math/Vector3.h"

namespace game {

// A swipe step: the direction from the touch's start along the world x or z axis, and whether
// the finger was lifted. The swipe module reuses one object for every step.
struct PlayerSwipeDirection {
    engine::Vector3 Direction;
    bool isEndSwipe = false;
};

} // namespace game
