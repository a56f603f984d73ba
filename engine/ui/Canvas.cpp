/*
 * Keeps the shared list of enabled canvases, resolves which canvas in a nest decides scale, camera
 * and sorting, and fits a root screen-space canvas to the screen. Scale and camera come from the
 * top-most canvas, while sorting comes from the nearest one that overrides it. These answers are
 * not cached: each query walks up the parents again. UpdateRect reads the scale factor as it
 * stands, so a new factor has to be set before it runs to show in the same pass.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UiLoop.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas* ParentCanvas(const Canvas& canvas) {
    // The search starts at the parent so that the canvas cannot find itself, which would keep the
    // loop in RootCanvas from ending.
    const Transform* parent = canvas.GetTransform()->Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}

} // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Registry(); }

void Canvas::OnEnable() {
    Registry().push_back(this);
    UiLoop::Ensure();
    UpdateRect();
}

void Canvas::OnDisable() {
    auto& canvases = Registry();
    // Erasing this way keeps the remaining canvases in enable order, which DrawList relies on to
    // order canvases with equal layer and order.
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* parent = ParentCanvas(*root)) root = parent;
    return root;
}

const Canvas* Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    // With root A (order 1), B below it overriding with order 5, and C below B, C resolves to B
    // and sorts at 5. If B did not override, the walk would end at A and give 1.
    while (!canvas->overrideSorting) {
        const Canvas* parent = ParentCanvas(*canvas);
        if (parent == nullptr) break;
        canvas = parent;
    }
    return canvas;
}

int Canvas::SortingOrder() const { return SortingCanvas()->sortingOrder; }

const std::string& Canvas::SortingLayerName() const { return SortingCanvas()->sortingLayerName; }

int Canvas::SortingLayerValue() const { return SortingLayer::ValueOf(SortingLayerName()); }

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    return root->scaleFactor;
}

// NaN and infinity also become 1, so UpdateRect can divide by a value set here. The rectangle
// keeps its old size until UpdateRect runs.
void Canvas::SetScaleFactor(float value) {
    // A zero or negative scale would collapse the canvas and break the inverse mapping.
    scaleFactor = value > 0.0f && std::isfinite(value) ? value : 1.0f;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->renderMode) {
    case engine::ui::RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case engine::ui::RenderMode::ScreenSpaceCamera:
        return root->worldCamera.TryGet();
    case engine::ui::RenderMode::WorldSpace:
        if (Camera* camera = root->worldCamera.TryGet()) return camera;
        return Camera::Main();
    }
    return nullptr;
}

void Canvas::UpdateRect() {
    if (!IsRootCanvas() || renderMode == engine::ui::RenderMode::WorldSpace) return;
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (rect == nullptr) return;
    const float scale = scaleFactor;
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Camera* camera = renderMode == engine::ui::RenderMode::ScreenSpaceCamera ? worldCamera.TryGet() : nullptr;

    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    // Both anchors are at zero, so the size delta is the full size. A 1920x1080 screen at scale 2
    // gives 960x540 units, and the local scale of 2 brings that back to 1920x1080 pixels.
    rect->SetSizeDelta(screen / scale);
    if (camera == nullptr) {
        rect->SetLocalRotation(Quaternion::Identity());
        rect->SetLocalScale({scale, scale, scale});
        // The pivot is the centre, so half the screen size puts the lower-left corner at the
        // origin.
        rect->SetPosition({screen.x / 2.0f, screen.y / 2.0f, 0.0f});
        rect->SetAnchoredPosition(Vector2(rect->LocalPosition()));
        return;
    }
    // The world height the camera sees at the plane, spread over the screen's pixels.
    const float height = camera->Orthographic()
                             ? 2.0f * camera->OrthographicSize()
                             : 2.0f * planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // An orthographic size of 5 shows 10 world units, so at 1080 pixels high a pixel is about
    // 0.0093 units. Width uses the same factor, which keeps pixels square.
    const float worldPerPixel = height / screen.y;
    const Transform* eye = camera->GetTransform();
    rect->SetRotation(eye->Rotation());
    rect->SetLocalScale(Vector3::One() * (worldPerPixel * scale));
    rect->SetPosition(eye->Position() + eye->Forward() * planeDistance);
    rect->SetAnchoredPosition(Vector2(rect->LocalPosition()));
}

ENGINE_REGISTER_TYPE(Canvas, "Engine.UI.") {
    content::RegisterComponent<Canvas>(module, names).Base<Component>();
}

} // namespace engine::ui
