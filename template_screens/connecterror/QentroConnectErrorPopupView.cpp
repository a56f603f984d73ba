/*
 * Registers the popup's view as an engine component with BaseView as its base; there is no other
 * behaviour here.
 */
#include "template_screens/connecterror/QentroConnectErrorPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroConnectErrorPopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroConnectErrorPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
