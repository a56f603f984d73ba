#include "screens/adapters/MultiplePrefabsParams.h"

#include "engine/scene/RectTransform.h"

namespace screens {

void MultiplePrefabsParams::InitIfNeeded(engine::ui::VirtualizedScrollView& view) {
    engine::ui::ScrollViewParams::InitIfNeeded(view);
    for (const auto& reference : itemPrefabs) {
        engine::SceneObject* prefab = reference.TryGet();
        if (prefab == nullptr) continue;
        prefab->SetActive(false);
        const auto* rect = dynamic_cast<const engine::RectTransform*>(prefab->GetTransform());
        ItemPrefabs[prefab->Name()] = prefab;
        ItemSizes[prefab->Name()] =
            prefabControlsDefaultItemSize && rect != nullptr ? rect->Rect().height : defaultItemSize;
    }
}

} // namespace screens
