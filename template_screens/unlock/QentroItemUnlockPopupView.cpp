/*
 * Registers the item-unlock view as a component with BaseView as its base; the view adds no
 * behaviour here.
 */
#include "template_screens/unlock/QentroItemUnlockPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroItemUnlockPopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroItemUnlockPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
