/*
 * Replaces the base's placement step with one that first checks the target's activity and then
 * projects, shifts and records the position. The base still decides when it runs.
 */
#include "game/helpers/UIDialogWorldToScreenTarget.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

namespace game {

void UIDialogWorldToScreenTarget::UpdatePosition() {
    // Nothing here switches the object on again when the target comes back; that is left to other
    // code.
    if (!target->GetSceneObject()->ActiveInHierarchy()) GetSceneObject()->SetActive(false);
    Place();
}

void UIDialogWorldToScreenTarget::EditorCheck() { Place(); }

void UIDialogWorldToScreenTarget::Place() {
    engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
    // Added after the projection, so the shift on screen stays the same however far the target is
    // from the camera.
    screen.x += offset.x;
    screen.y += offset.y;
    cachePos = screen;
    GetTransform()->SetPosition(screen);
}

ENGINE_REGISTER_TYPE(UIDialogWorldToScreenTarget, "Lumbrix.") {
    engine::content::RegisterComponent<UIDialogWorldToScreenTarget>(module, names)
        .Base<UIDialogWorldToScreen>()
        .Operation("EditorCheck", &UIDialogWorldToScreenTarget::EditorCheck);
}

} // namespace game
