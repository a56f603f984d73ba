/*
 * Registers IUIView as a class, with no base or interface.
 */
#include "screens/views/IUIView.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(IUIView, "Corvale.") {
    module.Class<IUIView>(names);
}

} // namespace screens
