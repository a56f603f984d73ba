/*
 * Registers the signal for a newly current state as a class with a factory.
 */
#include "template/signals/OnStateEnterSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(OnStateEnterSignal, "Qentro.") {
    module.Class<OnStateEnterSignal>(names).Factory();
}

} // namespace game_template
