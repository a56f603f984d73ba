/*
 * Registers the popup's view as a component based on screens::BaseView; the buttons and ring are
 * driven by the presenter.
 */
#include "minigames/dice/Lv6VeryClosePopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Lv6VeryClosePopupView, "Lumbrix.") {
    engine::content::RegisterComponent<Lv6VeryClosePopupView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
