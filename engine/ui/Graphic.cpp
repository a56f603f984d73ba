/*
 * Implements what drawn UI elements share: a material loaded on demand, the hit test behind
 * raycasts, and the request for a new layout. The material is cached with a flag for a load
 * already tried, and SetMaterialKey resets both. Raycast works through a row of conditions and
 * gives up at the first that fails, leaving the walk up the hierarchy for last.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/AssetStore.h"
#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

#include <exception>
#include <utility>

namespace engine::ui {

// Clearing the flag as well lets a key that failed be tried again, even when the same key is set.
void Graphic::SetMaterialKey(std::string key) {
    material.key = std::move(key);
    resolvedMaterial_ = nullptr;
    materialTried_ = false;
}

std::shared_ptr<const Material> Graphic::GetMaterial() const {
    if (resolvedMaterial_ != nullptr || materialTried_ || material.IsEmpty()) return resolvedMaterial_;
    // Set before the load, so a failure by null result or by exception is logged once and later
    // calls return null without loading again. The load itself blocks until it is complete.
    materialTried_ = true;
    const std::string owner = "Graphic '" + Name() + "'";
    try {
        auto handle = AssetStore::Default()->LoadAssetAsync<Material>(material.key);
        resolvedMaterial_ = handle.WaitForCompletion();
        if (resolvedMaterial_ == nullptr) {
            Log::Warning(owner + ": material '" + material.key + "' did not load: " + handle.ErrorMessage());
        }
    } catch (const std::exception& error) {
        Log::Warning(owner + ": material '" + material.key + "' did not load: " + error.what());
    }
    return resolvedMaterial_;
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Cast(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!IsActiveAndEnabled() || !raycastTarget) return false;
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera, raycastPadding)) {
        return false;
    }
    if (!CanvasGroup::BlocksRaycasts(*GetSceneObject())) return false;
    // Starts at the graphic's own transform and goes up to the root; a single filter that rejects
    // the point makes it a miss.
    for (const Transform* t = GetTransform(); t != nullptr; t = t->Parent()) {
        for (const ICanvasRaycastFilter* filter : t->GetComponents<ICanvasRaycastFilter>()) {
            const auto* component = dynamic_cast<const Component*>(filter);
            // A disabled filter component has no say; a filter that is not a Component is still
            // asked.
            if (component != nullptr && !component->IsActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    // Does nothing on an object without a RectTransform.
    if (auto* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

ENGINE_REGISTER_TYPE(Graphic, "Engine.UI.") {
    content::RegisterComponent<Graphic>(module, names).Base<Component>();
}

} // namespace engine::ui
