/*
 * Registers the signal for a started level as a class with a factory.
 */
#include "template/signals/LevelStartedSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(LevelStartedSignal, "Qentro.") {
    module.Class<LevelStartedSignal>(names).Factory();
}

} // namespace game_template
