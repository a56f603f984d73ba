#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace engine::ui {

// Screen pixels (origin lower-left) against UI rectangles. The camera is the one that maps the
// rectangle's canvas to the screen (Canvas::EventCamera): null for a screen-space overlay canvas,
// whose world space is the screen in pixels.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // Where the screen point's ray meets the rectangle's plane. False when it runs parallel to
    // the plane, or the plane is behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& world);
    // The same in the rectangle's local space (the pivot is the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& local);
    // padding grows (negative) or shrinks (positive) the rectangle: left, bottom, right, top.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera, const Vector4& padding = {});
    // The screen-space bounds of the rectangle's corners.
    static engine::Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

} // namespace engine::ui
