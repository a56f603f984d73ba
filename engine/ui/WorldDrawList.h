#pragma once

#include "engine/ui/DrawItem.h"

#include <vector>

namespace engine::ui {

// What the cameras see of the world, for a front-end to draw under the screen-space canvases: the
// text meshes on active objects, camera by camera in depth order, within a camera by sortingOrder
// (equal ones in scene order). Items are in screen pixels (origin lower-left) like the canvas's:
// a text item's fontSize is its line height in pixels, its rectangle one line per text line at the
// text metric of Text (0.5 x the line height per code point), placed by the mesh's anchor. Text
// behind a camera or past its far plane is left out.
class WorldDrawList {
public:
    static std::vector<DrawItem> Build();
};

} // namespace engine::ui
