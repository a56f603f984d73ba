/*
 * Resizes its own rectangle to its minimum or preferred size, separately per axis. Setters,
 * enabling and disabling only mark the rectangle for rebuild; the size is written when the layout
 * calls arrive. The horizontal call has to come before the vertical one, because it starts a new
 * tracker record.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    tracker_.Clear();
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (rect == nullptr) return;
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    // Clearing on the vertical pass too would drop the width entry just added. It happens before
    // the Unconstrained check so that an axis switched off leaves no stale entry behind.
    if (axis == 0) tracker_.Clear();
    if (fit == FitMode::Unconstrained) return;
    tracker_.Add(this, rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

ENGINE_REGISTER_TYPE(ContentSizeFitter, "Engine.UI.") {
    content::RegisterComponent<ContentSizeFitter>(module, names).Base<Component>();
}

} // namespace engine::ui
