/*
 * Registers the signal for a closed screen or popup, with its factory.
 */
#include "screens/signals/ScreenCloseSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(ScreenCloseSignal, "Corvale.") {
    module.Class<ScreenCloseSignal>(names).Factory();
}

} // namespace screens
