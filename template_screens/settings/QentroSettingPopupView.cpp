/*
 * Registers the on/off settings popup view as a component under the "Qentro." prefix, based on
 * screens::BaseView.
 */
#include "template_screens/settings/QentroSettingPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroSettingPopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroSettingPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
