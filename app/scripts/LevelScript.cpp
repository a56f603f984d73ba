#include "app/scripts/LevelScript.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace app {

bool Pressable(const engine::ui::Button* button) {
    const engine::SceneObject& object = *button->GetSceneObject();
    return object.ActiveInHierarchy() && button->IsInteractable() && engine::ui::CanvasGroup::BlocksRaycasts(object);
}

ScriptedTap TapOn(const engine::ui::Button* button) {
    const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {button, button->Name(), (corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

std::optional<ScriptedTap> TapIfPressable(const engine::ui::Button* button) {
    if (button == nullptr || !Pressable(button)) return std::nullopt;
    return TapOn(button);
}

bool LevelScript::Drive(engine::InputSystem&, bool) { return false; }

} // namespace app
