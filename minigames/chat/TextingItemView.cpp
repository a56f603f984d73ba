/*
 * Registers the chat bubble's view as a component under its view base, so content can hold it.
 */
#include "minigames/chat/TextingItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(TextingItemView, "Lumbrix.") {
    engine::content::RegisterComponent<TextingItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace minigames
