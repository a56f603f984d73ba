#pragma once

#include <SDL.h>

namespace engine {
class InputSystem;
}

namespace frontend {

// What the person at the window does, as the phone would report it: the left mouse button and its
// motion are touch 0 (pressed, moved while held, released; a touch screen's first finger comes as
// the same, SDL making mouse events of it), Escape is the back key, typed text
// and the editing keys go to the focused input field, and the window's focus, minimise and
// restore are the application's focus and pause events. Window positions are points from the
// upper-left corner; the engine's are output pixels from the lower-left.
class InputBridge {
public:
    explicit InputBridge(engine::InputSystem& input) : input_(input) {}

    // Output pixels per window point on each axis, and the output's height.
    void SetViewport(float scaleX, float scaleY, int outputHeight);
    void Handle(const SDL_Event& event);
    // The window was closed or the system asked the program to quit.
    bool CloseRequested() const { return closeRequested_; }

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);

    engine::InputSystem& input_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int outputHeight_ = 0;
    bool touching_ = false;
    bool minimised_ = false;
    bool closeRequested_ = false;
};

} // namespace frontend
