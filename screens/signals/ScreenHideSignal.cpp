/*
 * Registers the fieldless hide signal with the engine, together with its factory.
 */
#include "screens/signals/ScreenHideSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(ScreenHideSignal, "Corvale.") {
    module.Class<ScreenHideSignal>(names).Factory();
}

} // namespace screens
