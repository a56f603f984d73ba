/*
 * Registers the signal for an ended tutorial as a class with a factory.
 */
#include "template/signals/TutorialCompletionSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(TutorialCompletionSignal, "Qentro.") {
    module.Class<TutorialCompletionSignal>(names).Factory();
}

} // namespace game_template
