/*
 * Turns buttons and world objects into tap points for the scripts, and tells whether a button can
 * be pressed. A button's point comes straight from its rectangle, while a world object's goes
 * through the main camera.
 */
#include "app/scripts/LevelScript.h"

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/input/PlayerInputController.h"

namespace app {

// The button must not be null here; TapIfPressable checks that before it asks.
bool Pressable(const engine::ui::Button* button) {
    const engine::SceneObject& object = *button->GetSceneObject();
    return object.ActiveInHierarchy() && button->IsInteractable() && engine::ui::CanvasGroup::BlocksRaycasts(object);
}

ScriptedTap TapOn(const engine::ui::Button* button) {
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre; it is used as
    // pixels with no camera projection.
    const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {button, button->Name(), (corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

std::optional<ScriptedTap> TapIfPressable(const engine::ui::Button* button) {
    if (button == nullptr || !Pressable(button)) return std::nullopt;
    return TapOn(button);
}

std::optional<engine::Vector2> ScreenPointOf(const engine::Vector3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const engine::Vector3 at = camera->WorldToScreenPoint(world);
    return engine::Vector2{at.x, at.y};
}

std::optional<ScriptedTap> TapOnWorld(const engine::SceneObject& target, std::string name) {
    const auto at = ScreenPointOf(target.GetTransform()->Position());
    if (!at) return std::nullopt;
    return ScriptedTap{&target, std::move(name), at->x, at->y};
}

bool LevelInputOn() { return Live<game::PlayerInputController>() != nullptr; }

// By default a script drives nothing, leaving its level to NextTap.
bool LevelScript::Drive(engine::InputSystem&, bool) { return false; }

} // namespace app
