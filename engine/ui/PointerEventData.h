#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine::ui {

enum class InputButton { Left, Right, Middle };

// The state of one pointer (a finger, or the mouse's primary button) as the event system tracks
// it from press to release, passed to every handler. Objects are Refs: they may be destroyed
// between frames.
struct PointerEventData {
    // The finger id, or -1 for the mouse.
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    InputButton button = InputButton::Left;

    Ref<SceneObject> pointerEnter;
    // The object that took the down event (the handler of it up the hierarchy).
    Ref<SceneObject> pointerPress;
    // The object under the pointer at the press, handler or not.
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    // Unscaled time of the last click.
    float clickTime = 0.0f;
    // The objects the pointer is inside of, from the entered one up (enter and exit went to them).
    std::vector<Ref<SceneObject>> hovered;
    // Set by a handler that consumed the event.
    bool used = false;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

} // namespace engine::ui
