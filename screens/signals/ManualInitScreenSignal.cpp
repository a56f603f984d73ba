/*
 * Registers the signal's class with a factory; its fields are not registered here.
 */
#include "screens/signals/ManualInitScreenSignal.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(ManualInitScreenSignal, "Corvale.") {
    module.Class<ManualInitScreenSignal>(names).Factory();
}

} // namespace screens
