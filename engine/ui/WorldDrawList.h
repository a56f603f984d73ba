#pragma once

#include "engine/ui/DrawItem.h"

#include <vector>

namespace engine::ui {

// What the cameras see of the world, for a front-end to draw under the screen-space canvases: the
// sprite renderers and text meshes on active objects, camera by camera in depth order; within a
// camera by sorting layer (SortingLayer's order), then sortingOrder, equal ones in scene order.
// Items are in screen pixels (origin lower-left) like the canvas's, each world corner projected by
// the camera (under perspective a sprite is drawn as the parallelogram of three of its corners).
//
// A sprite is an image item on its sprite's key, its corners in texture order (lower-left,
// upper-left, upper-right, lower-right of the sprite, so a flip mirrors them on the screen);
// pixelScale is screen pixels per sprite pixel. A renderer without a sprite that loads is left out.
// A text item's fontSize is its line height in pixels, its rectangle one line per text line at the
// text metric of Text (0.5 x the line height per code point), placed by the mesh's anchor.
// Whatever is behind a camera or past its far plane (its object's position) is left out.
class WorldDrawList {
public:
    static std::vector<DrawItem> Build();
};

} // namespace engine::ui
