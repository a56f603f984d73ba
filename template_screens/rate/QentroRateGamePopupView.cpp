/*
 * Registers the rate popup's view with the type module as a component based on BaseView, under the
 * "Qentro." prefix.
 */
#include "template_screens/rate/QentroRateGamePopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroRateGamePopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroRateGamePopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
