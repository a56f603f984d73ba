/*
 * Registers the tutorial trigger signal with a factory but without the IHaveStepId interface.
 */
#include "template/signals/FTUETriggerSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(FTUETriggerSignal, "Qentro.") {
    module.Class<FTUETriggerSignal>(names).Factory();
}

} // namespace game_template
