/*
 * Registers the IScreenView interface type and links it to IUIView.
 */
#include "screens/views/IScreenView.h"

#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(IScreenView, "Corvale.") {
    module.Class<IScreenView>(names).Interface<IUIView>();
}

} // namespace screens
