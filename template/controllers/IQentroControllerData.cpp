/*
 * Registers the marker interface in the type registry, so implementing types can be related to it.
 */
#include "template/controllers/IQentroControllerData.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(IQentroControllerData, "Qentro.") {
    module.Interface<IQentroControllerData>(names);
}

} // namespace game_template
