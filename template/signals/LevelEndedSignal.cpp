/*
 * Registers the level result signal as a class with a factory.
 */
#include "template/signals/LevelEndedSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(LevelEndedSignal, "Qentro.") {
    module.Class<LevelEndedSignal>(names).Factory();
}

} // namespace game_template
