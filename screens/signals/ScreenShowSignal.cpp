/*
 * Registers the signal for an opened screen or popup, with its factory.
 */
#include "screens/signals/ScreenShowSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(ScreenShowSignal, "Corvale.") {
    module.Class<ScreenShowSignal>(names).Factory();
}

} // namespace screens
