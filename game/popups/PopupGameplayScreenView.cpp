/*
 * Registers the popup's view as a content component whose base type is BaseView, nothing more.
 */
#include "game/popups/PopupGameplayScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupGameplayScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<PopupGameplayScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace game
