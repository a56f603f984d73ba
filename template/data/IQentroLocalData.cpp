/*
 * Registers the interface that the template's data classes name in their registrations.
 */
#include "template/data/IQentroLocalData.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(IQentroLocalData, "Qentro.") {
    module.Interface<IQentroLocalData>(names);
}

} // namespace game_template
