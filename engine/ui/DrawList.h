#pragma once

#include "engine/ui/DrawItem.h"

#include <vector>

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class Graphic;

// A graphic in the frame's draw order with what maps it to the screen.
struct OrderedGraphic {
    Graphic* graphic = nullptr;
    // The canvas whose graphics list it is on (its nearest canvas).
    Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    // The sorting layer's place in the draw order (SortingLayer::ValueOf).
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
};

// The order canvases draw in: canvases by sorting layer, then sorting order (lower first; equal ones in the order they
// were enabled), a nested canvas with overrideSorting on its own, the others inside their parent;
// within one, graphics in hierarchy order (parents before children, siblings in order). Later
// draws over earlier, so the last is the top-most.
class DrawList {
public:
    // Every active, enabled graphic under an active canvas, in draw order, depth counting from 0.
    static std::vector<OrderedGraphic> GraphicsInDrawOrder();
    // What a front-end draws this frame: the visible graphics (not transparent, not clipped away,
    // not a hidden mask graphic), colours with the groups' alpha.
    static std::vector<DrawItem> Build();
};

} // namespace engine::ui
