#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// What a camera does to the picture before it draws: the first two wipe what cameras of lower
// depth drew, the others draw over it.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
BOOST_DESCRIBE_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)

// Looks along its object's forward axis and maps the world onto the whole screen (engine::Screen),
// orthographically (orthographicSize is half the visible height) or in perspective (fieldOfView is
// the vertical angle in degrees). Screen points are pixels from the lower-left corner with z the
// distance in world units in front of the camera; viewport points are the same in 0..1.
class Camera : public Component {
public:
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    // Cameras draw in increasing depth: a higher one draws over a lower one.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    // Whether this camera's picture hides what lower cameras drew.
    bool Clears() const { return clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor; }

    // Screen width over height.
    float Aspect() const;
    Matrix4x4 ProjectionMatrix() const;
    // World to camera space, which looks down -Z.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vector3& position) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    // Enabled cameras on active objects, by depth (equal depths in scene order).
    static std::vector<Camera*> AllCameras();

private:
    Vector3 ViewportToCameraSpace(const Vector3& viewport) const;

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (), (),
                         (orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, depth, clearFlags))
};

} // namespace engine
