/*
 * Adapts an orthographic camera to the screen's shape. Awake records the screen and the design
 * size; Update repeats the fit when the screen's width or height changes. The edge collider is
 * rebuilt after the camera size, because its corners come from the camera's view.
 */
#include "template/utilities/ResponsiveCamera.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/EdgeCollider2D.h"
#include "engine/scene/Screen.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <vector>

namespace game_template {

void ResponsiveCamera::Awake() {
    cam = GetComponent<engine::Camera>();
    _lastScreenWidth = engine::Screen::Width();
    _lastScreenHeight = engine::Screen::Height();
    if (!cam) return;
    _designSize = cam->OrthographicSize();
    UpdateCamSize(_designSize);
    if (_autoAddCameraEdgeCollider) {
        auto* edge = GetComponent<engine::EdgeCollider2D>();
        _edgeCollider2D = edge != nullptr ? edge : GetSceneObject()->AddComponent<engine::EdgeCollider2D>();
        CreateEdgeCollider();
    }
}

void ResponsiveCamera::Update() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width == _lastScreenWidth && height == _lastScreenHeight) return;
    // Recorded before the fit, since UpdateCamSize takes the aspect from these fields.
    _lastScreenWidth = width;
    _lastScreenHeight = height;
    if (!cam) return;
    // Starts from the design size, not the camera's present one, or the widening would build up
    // with each change.
    UpdateCamSize(_designSize);
    if (_autoAddCameraEdgeCollider) CreateEdgeCollider();
}

void ResponsiveCamera::UpdateCamSize(float currentSize) {
    if (!cam || _lastScreenWidth <= 0 || _lastScreenHeight <= 0) return;
    const float aspect = static_cast<float>(_lastScreenWidth) / static_cast<float>(_lastScreenHeight);
    // With size 5, a 1080 by 2400 screen has aspect 0.45 and gives 0.5625 / 0.45 * 5 = 6.25. A
    // 1536 by 2048 screen has 0.75 and gives 3.75, so the 5 stays.
    const float widened = DesignAspect / aspect * currentSize;
    cam->SetOrthographicSize(std::max(currentSize, widened));
}

void ResponsiveCamera::CreateEdgeCollider() {
    if (!cam || !_edgeCollider2D) return;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    std::vector<engine::Vector2> points;
    // The first corner comes again at the end, as four sides need five points.
    for (const engine::Vector3& corner : {engine::Vector3(0, 0, 0), engine::Vector3(width, 0, 0),
                                          engine::Vector3(width, height, 0), engine::Vector3(0, height, 0),
                                          engine::Vector3(0, 0, 0)}) {
        const engine::Vector3 world = cam->ScreenToWorldPoint(corner);
        points.emplace_back(world.x, world.y);
    }
    _edgeCollider2D->SetPoints(std::move(points));
}

ENGINE_REGISTER_TYPE(ResponsiveCamera, "Qentro.") {
    engine::content::RegisterComponent<ResponsiveCamera>(module, names);
}

} // namespace game_template
