#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>

namespace engine {
class InputSystem;
namespace ui {
class Button;
}
} // namespace engine

namespace app {

// A tap the scripted player makes: what it presses (for telling a new target from the last), its
// name as printed, and where on the screen.
struct ScriptedTap {
    const void* target = nullptr;
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
};

// What a finger can press: shown, interactable, and not under a closed view (which lets touches
// through).
bool Pressable(const engine::ui::Button* button);
// A tap at the button's centre.
ScriptedTap TapOn(const engine::ui::Button* button);
// A tap at the button's centre if a finger can press it.
std::optional<ScriptedTap> TapIfPressable(const engine::ui::Button* button);

// Where the main camera shows a world point, in screen pixels; none without a main camera.
std::optional<engine::Vector2> ScreenPointOf(const engine::Vector3& world);
// A finger on a world object, where the main camera shows it; none without a main camera.
std::optional<ScriptedTap> TapOnWorld(const engine::SceneObject& target, std::string name);
// Whether the live level takes touches: its touch input is on.
bool LevelInputOn();

// The first object of type T active in the scenes, or null.
template <class T>
T* Live() {
    for (T* found : engine::Object::FindObjectsOfType<T>()) {
        if (found->GetSceneObject()->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

// The scripted play of one family of level templates: what a player does next on the live level,
// to win it or (when `losing` and the level can be lost) to lose it. A level that is not the
// script's gets nothing from it. The popups every level shares (win, lose, retry) and the
// placeholder's "Win" and "Lose" buttons are the scripted player's own.
class LevelScript {
public:
    virtual ~LevelScript() = default;

    // For a level played by holding a finger down, dragging, swiping or typing: drives the input
    // itself and returns true while it does, so that nothing is tapped meanwhile.
    virtual bool Drive(engine::InputSystem& input, bool losing);
    // The next tap on the live level, or none (another level, or nothing to tap yet). A target it
    // offered should stay offered until tapped or gone: the player waits before each tap.
    virtual std::optional<ScriptedTap> NextTap(bool losing) = 0;
};

} // namespace app
