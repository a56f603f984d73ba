/*
 * Registers the swipe step as a class with a factory.
 */
#include "game/input/PlayerSwipeDirection.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(PlayerSwipeDirection, "Lumbrix.") {
    module.Class<PlayerSwipeDirection>(names).Factory();
}

} // namespace game
