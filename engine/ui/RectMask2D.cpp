/*
 * Decides whether a screen point passes the mask by testing it against the object's own rectangle
 * shrunk by padding, and registers the component.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

RectTransform* RectMask2D::GetRectTransform() const { return RectTransform::Cast(GetTransform()); }

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    // Without a RectTransform there is no area to clip to, so every point passes.
    return rect == nullptr ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera, padding);
}

ENGINE_REGISTER_TYPE(RectMask2D, "Engine.UI.") {
    content::RegisterComponent<RectMask2D>(module, names).Base<Component>();
}

} // namespace engine::ui
