/*
 * Registers the level life-cycle contract as an interface rather than a class.
 */
#include "game/controllers/IBaseGameplayController.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IBaseGameplayController, "Lumbrix.") {
    module.Interface<IBaseGameplayController>(names);
}

} // namespace game
