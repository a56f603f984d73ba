#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// A component that decides, for the graphics below it, whether a screen point may hit them
// (masks clip hits to their rectangle).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine::ui
