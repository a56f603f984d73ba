/*
 * Registers the tutorial button-click signal with a factory and with IHaveStepId as its interface.
 */
#include "template/signals/FTUEButtonClickSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(FTUEButtonClickSignal, "Qentro.") {
    module.Class<FTUEButtonClickSignal>(names).Interface<IHaveStepId>().Factory();
}

} // namespace game_template
