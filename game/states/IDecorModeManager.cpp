/*
 * Enters the interface in the type registry with no base interface listed.
 */
#include "game/states/IDecorModeManager.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IDecorModeManager, "Lumbrix.") { module.Interface<IDecorModeManager>(names); }

} // namespace game
