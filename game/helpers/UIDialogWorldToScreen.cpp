/*
 * Projects the target's position through the camera and takes the result as this element's own
 * position. OnEnable copies isUpdatePosition into following, which Update obeys, so a change of
 * the flag counts from the next enabling.
 */
#include "game/helpers/UIDialogWorldToScreen.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

void UIDialogWorldToScreen::OnEnable() {
    following = isUpdatePosition;
    if (!isUpdatePosition) UpdatePosition();
}

void UIDialogWorldToScreen::OnDisable() { following = false; }

void UIDialogWorldToScreen::Update() {
    if (following) UpdatePosition();
}

// Needs target and camera set. Being virtual, it lets a subclass change the single and the
// per-frame placement at once.
void UIDialogWorldToScreen::UpdatePosition() {
    GetTransform()->SetPosition(camera->WorldToScreenPoint(target->Position()));
}

ENGINE_REGISTER_TYPE(UIDialogWorldToScreen, "Lumbrix.") {
    engine::content::RegisterComponent<UIDialogWorldToScreen>(module, names)
        .Base<engine::Component>()
        .Operation("UpdatePosition", &UIDialogWorldToScreen::UpdatePosition);
}

} // namespace game
