/*
 * Carries out button clicks, from a pointer event or a direct Press call, and registers the class
 * with Press as a named operation.
 */
#include "engine/ui/Button.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
    clicked_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // Only this path filters by mouse button; Press does not.
    if (eventData.button != InputButton::Left) return;
    Press();
}

ENGINE_REGISTER_TYPE(Button, "Engine.UI.") {
    content::RegisterComponent<Button>(module, names).Base<Selectable>().Operation("Press", &Button::Press);
}

} // namespace engine::ui
