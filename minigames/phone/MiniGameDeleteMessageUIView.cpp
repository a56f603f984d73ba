/*
 * Registers the delete-messages view as a component based on BaseView, and adds no behaviour of
 * its own.
 */
#include "minigames/phone/MiniGameDeleteMessageUIView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(MiniGameDeleteMessageUIView, "Lumbrix.") {
    engine::content::RegisterComponent<MiniGameDeleteMessageUIView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
