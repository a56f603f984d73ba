/*
 * Registers the signal's class with a factory; the signal carries no data.
 */
#include "screens/signals/FinishLoadingNewSceneSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(FinishLoadingNewSceneSignal, "Corvale.") {
    module.Class<FinishLoadingNewSceneSignal>(names).Factory();
}

} // namespace screens
