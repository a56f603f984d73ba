/*
 * Converts points between world, viewport and screen space and lists the cameras in use. World
 * points go through the inverse of the camera's placement and then the projection; the way back
 * skips the projection matrix and rebuilds the camera-space point from the viewport position and
 * its distance. Matrices are computed afresh on each call from the fields, the transform and the
 * current screen size, so there is no cache to invalidate.
 */
#include "engine/scene/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic) {
        // With orthographicSize 5 and aspect 2 the view spans -10 to 10 across and -5 to 5 up.
        return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform* t = GetTransform();
    // Scale is fixed at one so that a scaled object does not stretch its camera's view.
    const Matrix4x4 placement = t != nullptr ? Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One())
                                             : Matrix4x4::Identity();
    // Camera space looks down -Z while the object's forward is +Z, so Z is flipped first: for a
    // camera at the origin without rotation, (0, 0, -5) becomes world (0, 0, 5).
    return placement * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::WorldToCameraMatrix() const { return CameraToWorldMatrix().Inverse(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = ProjectionMatrix() * Vector4(view, 1.0f);
    // A point in the camera's plane has no projection; keep it finite.
    const float w = clip.w != 0.0f ? clip.w : Mathf::Epsilon;
    // Maps the projected -1..1 range to 0..1, so the centre is 0.5. The returned z is the distance
    // in front of the camera, negative for a point behind it.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const Vector3 viewport = WorldToViewportPoint(position);
    return {viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    return {position.x / static_cast<float>(Screen::Width()), position.y / static_cast<float>(Screen::Height()),
            position.z};
}

Vector3 Camera::ViewportToCameraSpace(const Vector3& viewport) const {
    const float x = viewport.x * 2.0f - 1.0f;
    const float y = viewport.y * 2.0f - 1.0f;
    const float distance = viewport.z;
    // Half the visible height at that distance: a 60 degree view at distance 10 gives 10 *
    // tan(30), about 5.77. In orthographic mode distance does not affect it.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {x * halfHeight * Aspect(), y * halfHeight, -distance};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    // The z passed in matters in perspective: at 0 every screen position yields the camera's own
    // position.
    return CameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(ScreenToViewportPoint(position)));
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    // Two points one unit apart in depth give the direction in both modes: parallel rays when
    // orthographic, spreading ones in perspective.
    const Vector3 nearPoint = ScreenToWorldPoint({position.x, position.y, nearClipPlane});
    const Vector3 farther = ScreenToWorldPoint({position.x, position.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farther - nearPoint);
}

Camera* Camera::Main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        // The search already leaves out inactive objects but not disabled components, hence the
        // Enabled() test.
        if (camera->Enabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->Enabled(); });
    // A stable sort keeps cameras of equal depth in the order the search found them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

} // namespace engine
