#include "screens/adapters/MultiplePrefabsParams.h"

#include "engine/scene/RectTransform.h"

namespace screens {

void MultiplePrefabsParams::InitIfNeeded(engine::ui::VirtualizedScrollView& view) {
    engine::ui::ScrollViewParams::InitIfNeeded(view);
    // A clone copies the parameters whole, maps included: they would still name its original's
    // templates.
    ItemPrefabs.clear();
    ItemSizes.clear();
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
