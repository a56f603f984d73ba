/*
 * Registers the view as a component type based on BaseView, and adds no behaviour of its own.
 */
#include "minigames/timeline/Level4ScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level4ScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<Level4ScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
