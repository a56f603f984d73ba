/*
 * Registers the signal's class with a factory and does nothing else.
 */
#include "screens/signals/PopupHiddenSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(PopupHiddenSignal, "Corvale.") {
    module.Class<PopupHiddenSignal>(names).Factory();
}

} // namespace screens
