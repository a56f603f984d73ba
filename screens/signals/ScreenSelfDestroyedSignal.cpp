/*
 * Registers the signal for a destroyed view object, with a factory to construct it.
 */
#include "screens/signals/ScreenSelfDestroyedSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(ScreenSelfDestroyedSignal, "Corvale.") {
    module.Class<ScreenSelfDestroyedSignal>(names).Factory();
}

} // namespace screens
