/*
 * Turns a pointer position into hits on one canvas. Enabled raycasters sit in a shared list that
 * OnEnable and OnDisable maintain and Active exposes. A raycast walks the draw order backwards,
 * keeps this canvas's graphics that accept the point, and appends results without clearing those
 * already there.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

namespace {

std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

} // namespace

// The reference is to the live list, so enabling or disabling a raycaster while looping over it
// can invalidate the loop.
const std::vector<GraphicRaycaster*>& GraphicRaycaster::Active() { return Registry(); }

void GraphicRaycaster::OnEnable() { Registry().push_back(this); }

void GraphicRaycaster::OnDisable() {
    auto& raycasters = Registry();
    raycasters.erase(std::remove(raycasters.begin(), raycasters.end(), this), raycasters.end());
}

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const Canvas* canvas = GetCanvas();
    // Checked before GraphicsInDrawOrder so that an inactive canvas does not cost a walk.
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    Raycast(eventData, DrawList::GraphicsInDrawOrder(), results);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, const std::vector<OrderedGraphic>& ordered,
                               std::vector<RaycastResult>& results) const {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        if (it->canvas != canvas) continue;
        Graphic& graphic = *it->graphic;
        if (!graphic.Raycast(eventData.position, it->camera)) continue;
        if (ignoreReversedGraphics) {
            // A graphic turned 180 degrees about the vertical axis gives a dot product of -1 and
            // is skipped; so is one exactly edge-on, at 0. Without a camera the view direction is
            // plain forward.
            const Vector3 facing = graphic.GetTransform()->Rotation() * Vector3::Forward();
            const Vector3 view = it->camera != nullptr ? it->camera->GetTransform()->Forward() : Vector3::Forward();
            if (Vector3::Dot(facing, view) <= 0.0f) continue;
        }
        results.push_back({graphic.GetSceneObject(), &graphic, const_cast<GraphicRaycaster*>(this), it->sortingLayer,
                           it->sortingOrder,
                           it->depth, eventData.position});
    }
}

ENGINE_REGISTER_TYPE(GraphicRaycaster, "Engine.UI.") {
    content::RegisterComponent<GraphicRaycaster>(module, names).Base<Component>();
}

} // namespace engine::ui
