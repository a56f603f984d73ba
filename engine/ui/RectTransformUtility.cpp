/*
 * Converts between screen points and UI rectangles. The containment test is a chain: the screen
 * point becomes a ray, the ray is cut with the rectangle's plane, the hit is taken into local
 * space and compared there with the padded edges. A failure at any step returns false and leaves
 * the output argument unwritten. ScreenRect goes the other way, from world corners to the screen.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (camera == nullptr) return {world.x, world.y};
    return Vector2(camera->WorldToScreenPoint(world));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& world) {
    // With no camera the ray starts at the pixel itself and runs along the z axis.
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    Vector3 direction = Vector3::Forward();
    if (camera != nullptr) {
        const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        origin = ray.origin;
        direction = ray.direction;
    }
    rect.ForceUpdateRectTransforms();
    const Vector3 normal = rect.Rotation() * Vector3::Back();
    const float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane has no usable hit, and the division below would blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // Solves for the point on the ray that lies in the plane. From z 0 looking along +z at an
    // unrotated rectangle at z 5, this is -5 / -1 = 5.
    const float distance = Vector3::Dot(rect.Position() - origin, normal) / facing;
    // An overlay's "ray" is the screen's normal through the point: both sides count.
    if (camera != nullptr && distance < 0.0f) return false;
    world = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    local = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera, const Vector4& padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const engine::Rect r = rect.Rect();
    // A rectangle from -50 to 50 with padding.x 10 and padding.z 20 accepts x from -40 to 30.
    // Padding larger than the rectangle crosses the edges, and then no point passes.
    const float xMin = r.XMin() + padding.x;
    const float yMin = r.YMin() + padding.y;
    const float xMax = r.XMax() - padding.z;
    const float yMax = r.YMax() - padding.w;
    // Both edges inclusive: a point on the border of a rectangle belongs to it.
    return local.x >= xMin && local.x <= xMax && local.y >= yMin && local.y <= yMax;
}

engine::Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    const auto corners = rect.GetWorldCorners();
    Vector2 min = WorldToScreenPoint(camera, corners[0]);
    Vector2 max = min;
    // Rotation can put any corner at an extreme, so two opposite corners would not be enough.
    for (const auto& corner : corners) {
        const Vector2 point = WorldToScreenPoint(camera, corner);
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace engine::ui
