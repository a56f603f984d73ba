/*
 * Registers the offline popup's view as a content component whose base type is BaseView, nothing
 * more.
 */
#include "game/popups/PopupNoInternetScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupNoInternetScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<PopupNoInternetScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace game
