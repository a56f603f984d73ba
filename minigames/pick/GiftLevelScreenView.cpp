/*
 * Registers the full-screen tap view as a component under its base view, so that templates can use
 * it.
 */
#include "minigames/pick/GiftLevelScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(GiftLevelScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<GiftLevelScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
