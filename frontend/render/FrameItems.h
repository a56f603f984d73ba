#pragma once

#include "engine/ui/DrawItem.h"

#include <vector>

namespace frontend {

// Everything the engine shows this frame, in drawing order: the draw list, then the developer
// overlay's labels on top of it, as text items in the same screen pixels (origin lower-left).
std::vector<engine::ui::DrawItem> FrameItems(int screenHeight);

} // namespace frontend
