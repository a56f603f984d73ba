#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The screen the game draws on, in pixels. Set by the runner from its window or device, and by
// tests; a phone in portrait (1080 x 1920) until then. Dpi is 0 when unknown. The safe area is
// the part not covered by notches and rounded corners, in pixels from the lower-left corner; the
// whole screen unless set. Orientation is the Application's. Main thread only.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Sizes below one pixel are taken as one, so aspect ratios stay finite. A safe area that was
    // never set follows the new size; a set one is clipped to it.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static Rect SafeArea();
    // Clipped to the screen; an empty or inverted area means the whole screen.
    static void SetSafeArea(const Rect& area);
    // Back to the start values.
    static void Reset();
};

} // namespace engine
