#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollViewParams.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace screens {

// The list parameters with several item templates, found by their object names. itemPrefabs and
// prefabControlsDefaultItemSize are settings; the two maps are derived from them at start.
struct MultiplePrefabsParams : engine::ui::ScrollViewParams {
    std::vector<engine::Ref<engine::SceneObject>> itemPrefabs;
    // Each template's height is its items' size; else the default item size.
    bool prefabControlsDefaultItemSize = true;
    std::map<std::string, engine::Ref<engine::SceneObject>> ItemPrefabs;
    std::map<std::string, float> ItemSizes;

    // Fills the maps afresh. A later template with the same name replaces the earlier one.
    void InitIfNeeded(engine::ui::VirtualizedScrollView& view) override;
};
BOOST_DESCRIBE_STRUCT(MultiplePrefabsParams, (engine::ui::ScrollViewParams), (itemPrefabs, prefabControlsDefaultItemSize))

} // namespace screens
