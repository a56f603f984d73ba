/*
 * Registers the tutorial step-action signal with a factory and with IHaveStepId as its interface.
 */
#include "template/signals/FTUEDoActionSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(FTUEDoActionSignal, "Qentro.") {
    module.Class<FTUEDoActionSignal>(names).Interface<IHaveStepId>().Factory();
}

} // namespace game_template
