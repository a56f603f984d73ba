/*
 * Registers the picture popup's view as an engine component based on BaseView; it adds no
 * behaviour.
 */
#include "minigames/chat/PopupPreviewImageScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(PopupPreviewImageScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<PopupPreviewImageScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
