/*
 * Registers the blend-style settings popup view as a component under the "Qentro." prefix, with
 * screens::BaseView as its base.
 */
#include "template_screens/settings/QentroBlendButtonSettingPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroBlendButtonSettingPopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroBlendButtonSettingPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
