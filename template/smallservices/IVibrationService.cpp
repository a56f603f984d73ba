/*
 * Registers the vibration service contract as an interface, with no factory.
 */
#include "template/smallservices/IVibrationService.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(IVibrationService, "Qentro.") { module.Interface<IVibrationService>(names); }

} // namespace game_template
