/*
 * Registers the level-pick signal as a class with a factory.
 */
#include "template/signals/ChangeLevelCreativeSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(ChangeLevelCreativeSignal, "Qentro.") {
    module.Class<ChangeLevelCreativeSignal>(names).Factory();
}

} // namespace game_template
