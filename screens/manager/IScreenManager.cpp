/*
 * Registers the screen manager interface as a type named under "Corvale.".
 */
#include "screens/manager/IScreenManager.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(IScreenManager, "Corvale.") {
    module.Interface<IScreenManager>(names);
}

} // namespace screens
