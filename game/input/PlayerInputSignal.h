#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace game {

// A touch the input modules read this frame: its phase and screen position. Each module fires
// its own, so one touch gives one signal per module.
struct PlayerInputSignal {
    engine::TouchPhase Phase = engine::TouchPhase::Began;
    engine::Vector2 Position;
};

} // namespace game
