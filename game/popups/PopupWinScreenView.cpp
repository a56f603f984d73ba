/*
 * Registers the win popup's view as a content component whose base type is BaseView, nothing more.
 */
#include "game/popups/PopupWinScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupWinScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<PopupWinScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace game
