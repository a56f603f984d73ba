/*
 * Registers the completion interface of level targets, without a base interface.
 */
#include "game/input/IGameTarget.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IGameTarget, "Lumbrix.") {
    module.Interface<IGameTarget>(names);
}

} // namespace game
