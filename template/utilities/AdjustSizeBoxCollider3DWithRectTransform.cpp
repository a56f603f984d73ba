/*
 * Fits a 3D box to a UI rectangle. Awake finds the two references and fits once; LateUpdate
 * compares the rectangle with the size and pivot of the last fit and fits again when either
 * differs.
 */
#include "template/utilities/AdjustSizeBoxCollider3DWithRectTransform.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game_template {

void AdjustSizeBoxCollider3DWithRectTransform::ValidateRef() {
    if (!rectTransform) rectTransform = engine::RectTransform::Cast(GetTransform());
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

void AdjustSizeBoxCollider3DWithRectTransform::Awake() {
    ValidateRef();
    AdjustSize();
}

void AdjustSizeBoxCollider3DWithRectTransform::LateUpdate() {
    if (!rectTransform) return;
    const engine::Rect rect = rectTransform->Rect();
    if (engine::Vector2(rect.width, rect.height) != adjustedSize_ || rectTransform->Pivot() != adjustedPivot_) {
        AdjustSize();
    }
}

void AdjustSizeBoxCollider3DWithRectTransform::AdjustSize() {
    if (!rectTransform || !boxCollider) return;
    const engine::Rect rect = rectTransform->Rect();
    const engine::Vector2 pivot = rectTransform->Pivot();
    boxCollider->SetSize({rect.width, rect.height, 1.0f});
    // The centre is relative to the pivot: a 200 by 100 rectangle with pivot (0, 0) gives (100,
    // 50), with pivot (0.5, 0.5) gives (0, 0).
    boxCollider->SetCenter({rect.width * (0.5f - pivot.x), rect.height * (0.5f - pivot.y), 0.0f});
    // Stored only after a real fit, as LateUpdate compares against it.
    adjustedSize_ = {rect.width, rect.height};
    adjustedPivot_ = pivot;
}

ENGINE_REGISTER_TYPE(AdjustSizeBoxCollider3DWithRectTransform, "Qentro.") {
    engine::content::RegisterComponent<AdjustSizeBoxCollider3DWithRectTransform>(module, names);
}

} // namespace game_template
