/*
 * Registers the signal for an applied currency change as a class with a factory.
 */
#include "template/signals/OnUpdateCurrencySignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(OnUpdateCurrencySignal, "Qentro.") {
    module.Class<OnUpdateCurrencySignal>(names).Factory();
}

} // namespace game_template
