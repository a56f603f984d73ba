/*
 * Registers the signal's class with a factory; the signal has no fields.
 */
#include "screens/signals/PopupBlurBgShowedSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(PopupBlurBgShowedSignal, "Corvale.") {
    module.Class<PopupBlurBgShowedSignal>(names).Factory();
}

} // namespace screens
