/*
 * Makes the in-level HUD view known to the engine's type registry as a component based on
 * screens::BaseView.
 */
#include "template_screens/gameplay/QentroGameplayScreen.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroGameplayScreen, "Qentro.") {
    engine::content::RegisterComponent<QentroGameplayScreen>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
