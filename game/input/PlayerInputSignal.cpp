/*
 * Registers the touch signal as a class with a factory.
 */
#include "game/input/PlayerInputSignal.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(PlayerInputSignal, "Lumbrix.") {
    module.Class<PlayerInputSignal>(names).Factory();
}

} // namespace game
