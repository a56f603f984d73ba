/*
 * Registers the guess bubble's view as a component on the common view base for content.
 */
#include "minigames/choice/PopupLevel8View.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(PopupLevel8View, "Lumbrix.") {
    engine::content::RegisterComponent<PopupLevel8View>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
