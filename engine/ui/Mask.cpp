/*
 * Limits pointer hits to the mask's rectangle by answering the raycast filter query, and registers
 * the component's type.
 */
#include "engine/ui/Mask.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

RectTransform* Mask::GetRectTransform() const { return RectTransform::Cast(GetTransform()); }

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    // Without a RectTransform there is no area to test against, so every point is accepted.
    return rect == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

ENGINE_REGISTER_TYPE(Mask, "Engine.UI.") {
    content::RegisterComponent<Mask>(module, names).Base<Component>();
}

} // namespace engine::ui
