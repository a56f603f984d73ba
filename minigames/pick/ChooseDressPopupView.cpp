/*
 * Registers the popup's view as a component under its base view, so that templates can use it.
 */
#include "minigames/pick/ChooseDressPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(ChooseDressPopupView, "Lumbrix.") {
    engine::content::RegisterComponent<ChooseDressPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
