#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace screens {

// Registers its camera as the scene's base camera or as an overlay on it. The base keeps the
// overlay stackers ordered by orderInCameraStack (ascending, stable). The base and the list are
// shared by all stackers of the process; ResetShared forgets them (tests). Applying the stack to
// the renderer does nothing here: the list is what a renderer would draw.
class CameraStacker : public engine::Component {
public:
    bool isBaseCameraStack = false;
    std::int32_t orderInCameraStack = 0;

    engine::Camera* CurCamera() const { return curCamera.TryGet(); }
    void SetCurCamera(engine::Camera* camera) { curCamera = camera; }

    // The registered base stacker, or null.
    static CameraStacker* BaseCamera();
    // The overlay stackers of the base, in stack order.
    static const std::vector<engine::Ref<CameraStacker>>& CameraStackers();
    static void ResetShared();

    // Base only, else an error is logged: the active stackers in the scene other than this one
    // that have a camera, ordered; nothing changes when the list is the same.
    void RebuildCameraStack();
    // Base only: adds an overlay not yet in the list and orders the list again.
    void AddCameraStack(CameraStacker* stacker);
    // Base only: hands the list to the renderer.
    void ApplyCameraStack();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool RequireBase() const;

    engine::Ref<engine::Camera> curCamera;

    BOOST_DESCRIBE_CLASS(CameraStacker, (engine::Component), (isBaseCameraStack, orderInCameraStack), (), (curCamera))
};

} // namespace screens
