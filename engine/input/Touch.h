#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during a frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
};

} // namespace engine
