/*
 * Registers the touch interface that drags, drops and taps extend.
 */
#include "game/input/ITouchTarget.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(ITouchTarget, "Lumbrix.") {
    module.Interface<ITouchTarget>(names);
}

} // namespace game
