#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// The root of a UI tree: the graphics below it are drawn and hit in its order. A root canvas in
// a screen-space mode drives its own RectTransform every UI frame: the screen's size divided by
// the scale factor, scaled by the scale factor, so an overlay canvas's world space is the screen in
// pixels (origin lower-left). ScreenSpaceCamera places it planeDistance in front of worldCamera,
// filling the view (without a camera it behaves as an overlay). WorldSpace leaves the rectangle to
// its owner and maps it through worldCamera, else the main camera.
//
// A canvas nested in another draws as part of its parent unless overrideSorting is set, when it
// sorts on its own sorting layer (SortingLayer) and sortingOrder within it.
class Canvas : public Component {
public:
    engine::ui::RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(engine::ui::RenderMode value) { renderMode = value; }
    // Only a root's (or an overriding nested canvas's) is used.
    int SortingOrder() const;
    void SetSortingOrder(int value) { sortingOrder = value; }
    // Only a root's (or an overriding nested canvas's) is used; an unknown name draws as "Default".
    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string value) { sortingLayerName = std::move(value); }
    // The sorting layer's place in the project's draw order.
    int SortingLayerValue() const;
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    Camera* WorldCamera() const { return worldCamera.TryGet(); }
    void SetWorldCamera(Camera* camera) { worldCamera = camera; }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    // A root's; nested canvases take their root's. A CanvasScaler sets it.
    float ScaleFactor() const;
    void SetScaleFactor(float value);

    bool IsRootCanvas() const;
    // The top-most canvas above (or this one).
    Canvas* RootCanvas() const;
    // The canvas that sorts this one: itself when root or overriding, else its parent's.
    const Canvas* SortingCanvas() const;
    // The camera that maps this canvas to the screen; null for an overlay.
    Camera* EventCamera() const;

    // Makes a root screen-space canvas's rectangle match the screen now.
    void UpdateRect();

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::RenderMode renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    float scaleFactor = 1.0f;

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (), (),
                         (renderMode, sortingOrder, sortingLayerName, overrideSorting, worldCamera, planeDistance, scaleFactor))
};

} // namespace engine::ui
