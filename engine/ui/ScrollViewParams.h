#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectOffset.h"

#include <boost/describe/class.hpp>

namespace engine::ui {

class VirtualizedScrollView;

// What a virtualised scroll view is made of: the item template (an inactive object, usually under
// the view) and the vertical layout of the items. Sizes are along the scroll axis. Described, so a
// document sets them as the view's nested settings and a clone copies them, the template
// re-pointed into the clone.
struct ScrollViewParams {
    virtual ~ScrollViewParams() = default;

    Ref<SceneObject> itemPrefab;
    float defaultItemSize = 100.0f;
    // Between two items (two rows in a grid).
    float spacing = 0.0f;
    RectOffset padding;

    // Runs once, before the view's first layout; subclasses read their templates here.
    virtual void InitIfNeeded(VirtualizedScrollView&) {}
};
BOOST_DESCRIBE_STRUCT(ScrollViewParams, (), (itemPrefab, defaultItemSize, spacing, padding))

// A grid scrolling vertically: rows of cellsPerLine cells of cellSize, cellSpacing.x apart in a
// row; rows are cellSize.y high and `spacing` apart.
struct GridParams : ScrollViewParams {
    int cellsPerLine = 1;
    Vector2 cellSize{100.0f, 100.0f};
    float cellSpacing = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GridParams, (ScrollViewParams), (cellsPerLine, cellSize, cellSpacing))

} // namespace engine::ui
