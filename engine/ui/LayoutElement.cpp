#include "engine/ui/LayoutElement.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void LayoutElement::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace engine::ui
