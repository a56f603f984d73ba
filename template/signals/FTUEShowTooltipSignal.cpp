/*
 * Registers the tutorial tooltip request signal as a class with a factory.
 */
#include "template/signals/FTUEShowTooltipSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(FTUEShowTooltipSignal, "Qentro.") {
    module.Class<FTUEShowTooltipSignal>(names).Factory();
}

} // namespace game_template
