#pragma once

namespace engine::ui {

// The UI's fixed points in the current runtime's frame, hooked on first use (a canvas or event
// system enabled, a layout marked) and again for each new runtime:
//   Update, order -100 (before the scene's updates): canvases follow the screen (scalers, then
//       root rectangles), then the current EventSystem reads this frame's input and sends events
//   LateUpdate, order 500 (after the scene's late updates, before the overlay): canvases follow
//       the screen, then the marked layouts are rebuilt
class UiLoop {
public:
    static constexpr int kInputOrder = -100;
    static constexpr int kLayoutOrder = 500;

    static void Ensure();
    // Scalers set their canvases' scale factors, then root canvases fit the screen.
    static void RefreshCanvases();
    // Drops the hooks (tests).
    static void Reset();
};

} // namespace engine::ui
