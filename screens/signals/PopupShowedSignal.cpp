/*
 * Registers the opened-popup signal with the engine, including a factory to construct it.
 */
#include "screens/signals/PopupShowedSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(PopupShowedSignal, "Corvale.") {
    module.Class<PopupShowedSignal>(names).Factory();
}

} // namespace screens
