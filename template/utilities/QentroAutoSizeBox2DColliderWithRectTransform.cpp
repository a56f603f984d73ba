/*
 * Copies the width and height of the object's UI rectangle to its 2D box collider. Both are looked
 * up on every call, so a collider added later is picked up by the next AutoSize.
 */
#include "template/utilities/QentroAutoSizeBox2DColliderWithRectTransform.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"

namespace game_template {

void QentroAutoSizeBox2DColliderWithRectTransform::AutoSize() {
    const auto* rect = engine::RectTransform::Cast(GetTransform());
    auto* box = GetComponent<engine::BoxCollider2D>();
    // An object without a UI rectangle or a 2D box is left as it is.
    if (rect == nullptr || box == nullptr) return;
    const engine::Rect area = rect->Rect();
    box->SetSize({area.width, area.height});
}

void QentroAutoSizeBox2DColliderWithRectTransform::Update() {
    if (autoSizeOnUpdate) AutoSize();
}

ENGINE_REGISTER_TYPE(QentroAutoSizeBox2DColliderWithRectTransform, "Qentro.") {
    engine::content::RegisterComponent<QentroAutoSizeBox2DColliderWithRectTransform>(module, names);
}

} // namespace game_template
