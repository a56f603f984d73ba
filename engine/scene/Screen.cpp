/*
 * Holds the screen's size, density and optional safe area in variables shared by the whole
 * process. Setters store values, and SafeArea works out its answer from the current size on each
 * read.
 */
#include "engine/scene/Screen.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

int g_width = kDefaultWidth;
int g_height = kDefaultHeight;
float g_dpi = 0.0f;
std::optional<Rect> g_safeArea;

Rect Clip(const Rect& area) {
    const float w = static_cast<float>(g_width);
    const float h = static_cast<float>(g_height);
    const Rect clipped = Rect::MinMaxRect(std::clamp(area.XMin(), 0.0f, w), std::clamp(area.YMin(), 0.0f, h),
                                          std::clamp(area.XMax(), 0.0f, w), std::clamp(area.YMax(), 0.0f, h));
    // An area wholly off screen collapses here: x from 1200 to 1300 on a width of 1080 clamps to
    // 1080 at both ends, so the width is 0. The negated tests also catch NaN.
    if (!(clipped.width > 0.0f) || !(clipped.height > 0.0f)) return {0.0f, 0.0f, w, h};
    return clipped;
}

} // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::Dpi() { return g_dpi; }

void Screen::SetResolution(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { g_dpi = std::max(dpi, 0.0f); }

Rect Screen::SafeArea() {
    if (!g_safeArea) return {0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height)};
    return Clip(*g_safeArea);
}

// Stored unclipped, so an area cut by a smaller resolution comes back in full when the screen
// grows again.
void Screen::SetSafeArea(const Rect& area) { g_safeArea = area; }

void Screen::Reset() {
    g_width = kDefaultWidth;
    g_height = kDefaultHeight;
    g_dpi = 0.0f;
    g_safeArea.reset();
}

} // namespace engine
