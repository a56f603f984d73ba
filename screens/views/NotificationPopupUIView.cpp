/*
 * Registers NotificationPopupUIView as a content component over BaseView and adds no behaviour of
 * its own.
 */
#include "screens/views/NotificationPopupUIView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(NotificationPopupUIView, "Corvale.") {
    engine::content::RegisterComponent<NotificationPopupUIView>(module, names).Base<BaseView>();
}

} // namespace screens
