/*
 * Makes the tap-to-play home screen view known to the engine's type registry as a component based
 * on screens::BaseView.
 */
#include "template_screens/home/QentroHomeTapToPlayScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroHomeTapToPlayScreenView, "Qentro.") {
    engine::content::RegisterComponent<QentroHomeTapToPlayScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
