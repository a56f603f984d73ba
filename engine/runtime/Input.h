#pragma once

#include "engine/input/InputSystem.h"

namespace engine {

// What the game reads of input: the current runtime's InputSystem. Without a current runtime
// nothing is touched or pressed. Main thread only.
class Input {
public:
    static int TouchCount();
    // Throws ArgumentOutOfRangeException outside [0, TouchCount()).
    static Touch GetTouch(int index);
    static Vector2 MousePosition();
    static bool MousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The primary pointer: the first finger on the screen, else the mouse's left button, as a
    // phone's engine reports a touch as the mouse.
    static bool GetPrimaryPointerDown();
    static bool GetPrimaryPointer();
    static bool GetPrimaryPointerUp();
    static Vector2 PrimaryPointerPosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The current runtime's input, or null.
    static InputSystem* Current();
};

} // namespace engine
