/*
 * Registers the fieldless signal that precedes a scene load, together with its factory.
 */
#include "screens/signals/StartLoadingNewSceneSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(StartLoadingNewSceneSignal, "Corvale.") {
    module.Class<StartLoadingNewSceneSignal>(names).Factory();
}

} // namespace screens
