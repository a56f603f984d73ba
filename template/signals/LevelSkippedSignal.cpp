/*
 * Registers the signal for a skipped level as a class with a factory.
 */
#include "template/signals/LevelSkippedSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(LevelSkippedSignal, "Qentro.") {
    module.Class<LevelSkippedSignal>(names).Factory();
}

} // namespace game_template
