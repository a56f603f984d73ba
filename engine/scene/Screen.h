#pragma once

namespace engine {

// The screen the game draws on, in pixels. Set by the runner from its window or device, and by
// tests; a phone in portrait (1080 x 1920) until then. Dpi is 0 when unknown. Main thread only.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Sizes below one pixel are taken as one, so aspect ratios stay finite.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // Back to the start values.
    static void Reset();
};

} // namespace engine
