/*
 * Converts MREC anchors and offsets from screen pixels to network points, using the current screen
 * size and density.
 */
#include "services/ads/AdScreenPositionExtension.h"

#include "engine/scene/Screen.h"

#include <cmath>

namespace services {

namespace {
float Dpi() {
    const float dpi = engine::Screen::Dpi();
    return dpi > 0.0f ? dpi : 160.0f;
}
} // namespace

// With a safe height of 2000, y = 500 becomes 1500; the absolute value keeps a y above the safe
// area positive, so 2100 becomes 100.
AdScreenPosition AdScreenPositionExtension::CanvasToEngineCoordinateSystem(AdScreenPosition position) {
    return {position.x, std::fabs(position.y - engine::Screen::SafeArea().height)};
}

AdScreenPosition AdScreenPositionExtension::FlipY(AdScreenPosition position) {
    const float dpi = Dpi();
    return {position.x * 160.0f / dpi, -position.y * 160.0f / dpi};
}

float AdScreenPositionExtension::PixelToDp(float pixel) { return pixel * 160.0f / Dpi(); }

// With a safe width of 1080 and density 3, x = 540 gives (540 - 450) / 3 = 30, which centres 300
// points in 360.
AdScreenPosition AdScreenPositionExtension::ToApplovinPosition(AdScreenPosition position, float density) {
    const auto safe = engine::Screen::SafeArea();
    return {(position.x - 300.0f * density * position.x / safe.width) / density,
            (position.y - 250.0f * density * position.y / safe.height) / density};
}

// With a width of 1080 at 480 dpi, x = 1080 gives 360 - 300 = 60 points.
AdScreenPosition AdScreenPositionExtension::ToAdmobPosition(AdScreenPosition position) {
    const float dpi = Dpi();
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // Evaluated in this order, as the network's own helper does: points of the value's share of
    // the extent, less the MREC's size in that share.
    const auto toPoints = [dpi](float extent, float value, float size) {
        const float points = extent * 160.0f / dpi;
        return points * (value / extent) + points * ((dpi / 160.0f) * -size * (value / extent)) / extent;
    };
    return {toPoints(width, position.x, 300.0f), toPoints(height, position.y, 250.0f)};
}

} // namespace services
