/*
 * Registers the level 16 popup view as a content component, with the screens' base view as its
 * base.
 */
#include "minigames/texting/Level16SecretTextingPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level16SecretTextingPopupView, "Lumbrix.") {
    engine::content::RegisterComponent<Level16SecretTextingPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
