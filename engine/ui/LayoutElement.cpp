/*
 * Queues the layout around an element whenever its settings or enabled state change, and registers
 * the component's type.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void LayoutElement::SetDirty() {
    // Without a RectTransform there is no layout to queue.
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

ENGINE_REGISTER_TYPE(LayoutElement, "Engine.UI.") {
    content::RegisterComponent<LayoutElement>(module, names).Base<Component>();
}

} // namespace engine::ui
