#pragma once

#include "engine/text/TextAnchor.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <string>

namespace engine {

// One label of the developer overlay: screen pixels from the top-left corner, y down.
struct OverlayLabel {
    Rect rect;
    std::string text;
    int fontSize = 0;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

} // namespace engine
