/*
 * Registers the option popup's view as a component type over BaseView; SelectOptionPopupPresenter
 * fills the grid it refers to.
 */
#include "game/screens/SelectOptionPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(SelectOptionPopupView, "Lumbrix.") {
    engine::content::RegisterComponent<SelectOptionPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace game
