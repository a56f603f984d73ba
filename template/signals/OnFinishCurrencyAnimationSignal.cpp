/*
 * Registers the signal for a currency change already shown as a class with a factory.
 */
#include "template/signals/OnFinishCurrencyAnimationSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(OnFinishCurrencyAnimationSignal, "Qentro.") {
    module.Class<OnFinishCurrencyAnimationSignal>(names).Factory();
}

} // namespace game_template
