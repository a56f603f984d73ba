/*
 * Makes the win screen view known to the engine's type registry as a component based on
 * screens::BaseView.
 */
#include "template_screens/endgame/QentroWinScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroWinScreenView, "Qentro.") {
    engine::content::RegisterComponent<QentroWinScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
