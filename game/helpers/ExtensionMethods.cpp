#include "game/helpers/ExtensionMethods.h"

#include "engine/math/Rounding.h"
#include "engine/scene/Screen.h"

namespace game::ExtensionMethods {

int OffsetDistance(int /*value*/) {
    const float dpi = engine::Screen::Dpi() > 0.0f ? engine::Screen::Dpi() : 160.0f;
    const int scale = static_cast<int>(engine::RoundToEven(dpi / 160.0));
    const int height = engine::Screen::Height();
    if (height <= scale * 400) return 32;
    return height > scale * 720 ? 120 : 50;
}

} // namespace game::ExtensionMethods
