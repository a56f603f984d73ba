#include "engine/scene/Screen.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

int g_width = kDefaultWidth;
int g_height = kDefaultHeight;
float g_dpi = 0.0f;

} // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::Dpi() { return g_dpi; }

void Screen::SetResolution(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { g_dpi = std::max(dpi, 0.0f); }

void Screen::Reset() {
    g_width = kDefaultWidth;
    g_height = kDefaultHeight;
    g_dpi = 0.0f;
}

} // namespace engine
