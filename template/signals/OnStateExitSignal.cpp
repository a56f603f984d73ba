/*
 * Registers the signal for a state just left as a class with a factory.
 */
#include "template/signals/OnStateExitSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(OnStateExitSignal, "Qentro.") {
    module.Class<OnStateExitSignal>(names).Factory();
}

} // namespace game_template
