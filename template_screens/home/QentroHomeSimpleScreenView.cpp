/*
 * Makes the simple home screen view known to the engine's type registry as a component based on
 * screens::BaseView.
 */
#include "template_screens/home/QentroHomeSimpleScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroHomeSimpleScreenView, "Qentro.") {
    engine::content::RegisterComponent<QentroHomeSimpleScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
