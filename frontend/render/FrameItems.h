#pragma once

#include "engine/ui/DrawItem.h"

#include <vector>

namespace frontend {

// Everything the engine shows this frame, in drawing order: what the cameras see of the world,
// the canvases' draw list over it, then the developer overlay's labels on top, all in screen
// pixels (origin lower-left).
std::vector<engine::ui::DrawItem> FrameItems(int screenHeight);

} // namespace frontend
