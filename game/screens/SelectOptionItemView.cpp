/*
 * Registers the option cell's view as a component type; SelectOptionItemPresenter drives the
 * references it holds.
 */
#include "game/screens/SelectOptionItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(SelectOptionItemView, "Lumbrix.") {
    engine::content::RegisterComponent<SelectOptionItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace game
