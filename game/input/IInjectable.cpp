/*
 * Registers the interface through which components are handed a container.
 */
#include "game/input/IInjectable.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IInjectable, "Lumbrix.") {
    module.Interface<IInjectable>(names);
}

} // namespace game
