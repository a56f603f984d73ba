/*
 * Tracks whether a pointer is over a widget or pressing it, and whether the widget may react. A
 * press is recorded only while the widget is interactable, but release, enter and exit are
 * recorded regardless, so the flags cannot stick if interaction is turned off in between.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(*GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData&) { pointerDown_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnDisable() {
    // Cleared here so that a widget disabled under the pointer does not come back hovered or
    // pressed.
    pointerInside_ = false;
    pointerDown_ = false;
}

ENGINE_REGISTER_TYPE(Selectable, "Engine.UI.") {
    content::RegisterComponent<Selectable>(module, names).Base<Component>();
}

} // namespace engine::ui
