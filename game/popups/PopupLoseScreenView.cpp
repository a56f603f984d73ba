/*
 * Registers the lose screen's view as a content component whose base type is BaseView, nothing
 * more.
 */
#include "game/popups/PopupLoseScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupLoseScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<PopupLoseScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace game
