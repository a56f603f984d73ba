#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;
class GraphicRaycaster;

// One hit of a raycast, for the call that made it (pointers are not kept across frames).
struct RaycastResult {
    SceneObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Draw order: higher is drawn later, on top.
    int depth = 0;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject != nullptr; }
};

} // namespace engine::ui
