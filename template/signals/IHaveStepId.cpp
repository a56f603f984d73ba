/*
 * Registers the step-id contract as an interface, with no factory.
 */
#include "template/signals/IHaveStepId.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(IHaveStepId, "Qentro.") {
    module.Interface<IHaveStepId>(names);
}

} // namespace game_template
