/*
 * Registers the signal for a refused currency change as a class with a factory.
 */
#include "template/signals/OnNotEnoughCurrencySignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(OnNotEnoughCurrencySignal, "Qentro.") {
    module.Class<OnNotEnoughCurrencySignal>(names).Factory();
}

} // namespace game_template
