#include "engine/ui/DrawList.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct Batch {
    const Canvas* canvas;
    int sortingOrder;
    std::size_t enableOrder;
    std::vector<Graphic*> graphics;
};

// Walks a sorting canvas's subtree; nested sorting canvases are left to their own batch.
void Collect(const Transform& transform, const Canvas* sorting, std::vector<Graphic*>& out) {
    const SceneObject& object = *transform.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    if (const auto* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas != sorting && canvas->IsActiveAndEnabled() && canvas->SortingCanvas() == canvas) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) out.push_back(graphic);
    }
    const int count = transform.ChildCount();
    for (int i = 0; i < count; ++i) Collect(*transform.GetChild(i), sorting, out);
}

bool ClipRect(const Graphic& graphic, const Camera* camera, engine::Rect& clip) {
    bool clipped = false;
    for (const Transform* t = graphic.GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
        const RectTransform* rect = dynamic_cast<const RectTransform*>(t);
        if (rect == nullptr) continue;
        const auto* mask = t->GetComponent<Mask>();
        const auto* mask2D = t->GetComponent<RectMask2D>();
        const bool masks = (mask != nullptr && mask->IsActiveAndEnabled()) ||
                           (mask2D != nullptr && mask2D->IsActiveAndEnabled());
        if (!masks) continue;
        const engine::Rect r = RectTransformUtility::ScreenRect(*rect, camera);
        if (!clipped) {
            clip = r;
            clipped = true;
        } else {
            clip = engine::Rect::MinMaxRect(std::max(clip.XMin(), r.XMin()), std::max(clip.YMin(), r.YMin()),
                                            std::min(clip.XMax(), r.XMax()), std::min(clip.YMax(), r.YMax()));
        }
    }
    return clipped;
}

} // namespace

std::vector<OrderedGraphic> DrawList::GraphicsInDrawOrder() {
    std::vector<Batch> batches;
    const auto& canvases = Canvas::ActiveCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const Canvas* canvas = canvases[i];
        if (canvas->SortingCanvas() != canvas) continue;
        Batch batch{canvas, canvas->SortingOrder(), i, {}};
        Collect(*canvas->GetTransform(), canvas, batch.graphics);
        batches.push_back(std::move(batch));
    }
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<OrderedGraphic> ordered;
    int depth = 0;
    for (const Batch& batch : batches) {
        const Camera* camera = batch.canvas->EventCamera();
        for (Graphic* graphic : batch.graphics) {
            ordered.push_back({graphic, graphic->GetCanvas(), camera, batch.sortingOrder, depth++});
        }
    }
    return ordered;
}

std::vector<DrawItem> DrawList::Build() {
    std::vector<DrawItem> items;
    for (const OrderedGraphic& entry : GraphicsInDrawOrder()) {
        const Graphic& graphic = *entry.graphic;
        const RectTransform* rect = graphic.GetRectTransform();
        if (rect == nullptr) continue;
        if (const auto* mask = graphic.GetComponent<Mask>(); mask != nullptr && mask->IsActiveAndEnabled() &&
                                                              !mask->ShowMaskGraphic()) {
            continue;
        }
        DrawItem item;
        item.graphic = &graphic;
        item.name = graphic.Name();
        item.color = graphic.GetColor();
        item.color.a *= CanvasGroup::EffectiveAlpha(*graphic.GetSceneObject());
        if (item.color.a <= 0.0f) continue;
        const auto corners = rect->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) {
            item.corners[i] = RectTransformUtility::WorldToScreenPoint(entry.camera, corners[i]);
        }
        item.rect = RectTransformUtility::ScreenRect(*rect, entry.camera);
        const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
        if (maskable == nullptr || maskable->Maskable()) {
            item.clipped = ClipRect(graphic, entry.camera, item.clipRect);
            if (item.clipped && !item.clipRect.Overlaps(item.rect)) continue;
        }
        item.sortingOrder = entry.sortingOrder;
        item.depth = entry.depth;
        graphic.PopulateDrawItem(item);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace engine::ui
