/*
 * Builds one list by appending the canvas items to the world items and then turning each overlay
 * label into a text item. The position in the list is the drawing order, so the appending order
 * decides what covers what.
 */
#include "frontend/render/FrameItems.h"

#include "engine/app/Overlay.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/WorldDrawList.h"

#include <iterator>

namespace frontend {

std::vector<engine::ui::DrawItem> FrameItems(int screenHeight) {
    std::vector<engine::ui::DrawItem> items = engine::ui::WorldDrawList::Build();
    std::vector<engine::ui::DrawItem> canvases = engine::ui::DrawList::Build();
    items.insert(items.end(), std::make_move_iterator(canvases.begin()), std::make_move_iterator(canvases.end()));
    const engine::Overlay* overlay = engine::Overlay::Current();
    if (overlay == nullptr) return items;
    for (const engine::OverlayLabel& label : overlay->Labels()) {
        engine::ui::DrawItem item;
        item.kind = engine::ui::DrawKind::Text;
        item.name = "Overlay";
        // Overlay labels are placed from the top-left corner, y down.
        const float bottom = static_cast<float>(screenHeight) - label.rect.YMax();
        // On a screen 600 high, a label at y 10 with height 20 has YMax 30, so its bottom lands at
        // 570 and its top at 590.
        item.rect = engine::Rect(label.rect.XMin(), bottom, label.rect.width, label.rect.height);
        // Lower-left, upper-left, upper-right, lower-right: the renderer takes its edge vectors
        // from corners 0, 1 and 3.
        item.corners = {engine::Vector2{item.rect.XMin(), item.rect.YMin()}, engine::Vector2{item.rect.XMin(), item.rect.YMax()},
                        engine::Vector2{item.rect.XMax(), item.rect.YMax()}, engine::Vector2{item.rect.XMax(), item.rect.YMin()}};
        item.color = label.color;
        item.text = label.text;
        item.fontSize = label.fontSize;
        item.alignment = label.alignment;
        item.wrap = false;
        // The size before the push is the item's own index, so depth keeps rising past the earlier
        // layers.
        item.depth = static_cast<int>(items.size());
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace frontend
