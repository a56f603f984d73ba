/*
 * Registers the cover as a content component whose base type is BaseView, adding no behaviour
 * here.
 */
#include "game/popups/TransitionPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(TransitionPopupView, "Lumbrix.") {
    engine::content::RegisterComponent<TransitionPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace game
