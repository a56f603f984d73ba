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
#include <typeinfo>
#include <utility>

namespace engine::ui {

namespace {

struct Batch {
    const Canvas* canvas;
    int sortingLayer;
    int sortingOrder;
    std::size_t enableOrder;
    // Graphic and canvas; camera, order and depth are filled once the batches are sorted.
    std::vector<OrderedGraphic> graphics;
};

// What each component class is, asked of dynamic_cast once per class in a walk: the walk meets
// the same few classes thousands of times, and a failing dynamic_cast compares its way up the
// whole class chain. A class is either a canvas, a graphic, both or neither; Component is a
// plain single base of both, so once known a static_cast does the same as the dynamic_cast.
class ComponentKinds {
public:
    static constexpr unsigned kCanvas = 1;
    static constexpr unsigned kGraphic = 2;

    unsigned Of(Component& component) {
        const std::type_info* type = &typeid(component);
        for (const auto& [known, kind] : known_) {
            if (known == type) return kind;
        }
        const unsigned kind = (dynamic_cast<Canvas*>(&component) != nullptr ? kCanvas : 0u) |
                              (dynamic_cast<Graphic*>(&component) != nullptr ? kGraphic : 0u);
        known_.emplace_back(type, kind);
        return kind;
    }

private:
    std::vector<std::pair<const std::type_info*, unsigned>> known_;
};

// Walks a sorting canvas's subtree; nested sorting canvases are left to their own batch. The
// canvas nearest above each object (Graphic::GetCanvas) is carried down instead of searched for
// per graphic: every object visited is active, so the nearest is its own first canvas, if any,
// else its parent's nearest.
void Collect(const Transform& transform, const Canvas* sorting, Canvas* nearest, ComponentKinds& kinds,
             std::vector<OrderedGraphic>& out) {
    const SceneObject& object = *transform.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    // The first is the Transform, never a canvas or a graphic.
    if (object.ComponentCount() > 1) {
        const std::vector<Component*> components = object.GetComponents<Component>();
        for (Component* component : components) {
            if ((kinds.Of(*component) & ComponentKinds::kCanvas) == 0) continue;
            auto* canvas = static_cast<Canvas*>(component);
            if (canvas != sorting && canvas->IsActiveAndEnabled() && canvas->SortingCanvas() == canvas) return;
            nearest = canvas;
            break;
        }
        for (Component* component : components) {
            if ((kinds.Of(*component) & ComponentKinds::kGraphic) == 0) continue;
            auto* graphic = static_cast<Graphic*>(component);
            if (graphic->IsActiveAndEnabled()) out.push_back({graphic, nearest});
        }
    }
    const int count = transform.ChildCount();
    for (int i = 0; i < count; ++i) Collect(*transform.GetChild(i), sorting, nearest, kinds, out);
}

bool ClipRect(const Graphic& graphic, const Camera* camera, engine::Rect& clip) {
    bool clipped = false;
    for (const Transform* t = graphic.GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
        const RectTransform* rect = RectTransform::Cast(t);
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
    std::size_t total = 0;
    ComponentKinds kinds;
    const auto& canvases = Canvas::ActiveCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const Canvas* canvas = canvases[i];
        if (canvas->SortingCanvas() != canvas) continue;
        Batch batch{canvas, canvas->SortingLayerValue(), canvas->SortingOrder(), i, {}};
        Collect(*canvas->GetTransform(), canvas, nullptr, kinds, batch.graphics);
        total += batch.graphics.size();
        batches.push_back(std::move(batch));
    }
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) {
                         if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
                         return a.sortingOrder < b.sortingOrder;
                     });
    std::vector<OrderedGraphic> ordered;
    ordered.reserve(total);
    int depth = 0;
    for (const Batch& batch : batches) {
        const Camera* camera = batch.canvas->EventCamera();
        for (const OrderedGraphic& entry : batch.graphics) {
            ordered.push_back({entry.graphic, entry.canvas, camera, batch.sortingLayer, batch.sortingOrder, depth++});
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
        const engine::Rect local = rect->Rect();
        if (local.width > 0.0f) {
            item.pixelScale = (item.corners[3] - item.corners[0]).Magnitude() / local.width;
        } else if (local.height > 0.0f) {
            item.pixelScale = (item.corners[1] - item.corners[0]).Magnitude() / local.height;
        }
        const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
        if (maskable == nullptr || maskable->Maskable()) {
            item.clipped = ClipRect(graphic, entry.camera, item.clipRect);
            if (item.clipped && !item.clipRect.Overlaps(item.rect)) continue;
        }
        item.material = graphic.MaterialKey();
        if (!item.material.empty()) {
            if (const auto material = graphic.GetMaterial()) item.shader = material->shader;
        }
        item.sortingOrder = entry.sortingOrder;
        item.depth = entry.depth;
        graphic.PopulateDrawItem(item);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace engine::ui
