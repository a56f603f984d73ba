#pragma once

#include "frontend/input/InputBridge.h"
#include "frontend/render/Renderer.h"
#include "frontend/render/SdlPtr.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class InputSystem;
}

namespace frontend {

struct WindowSettings {
    // Window points; unset: the phone's screen (engine::Screen's start size) scaled to fit the desktop.
    std::optional<SDL_Point> size;
    std::string title = "Puzzle Game";
    // Content folder whose PNGs become textures; unset: the asset store's root.
    std::optional<std::filesystem::path> contentRoot;
};

// The window a person plays in: portrait, resizable (engine::Screen follows its drawable size, so
// the canvas scalers and the safe area do), rendering with vsync, its events fed into the
// runtime's input (InputBridge). Main thread only, one at a time.
class GameWindow {
public:
    // Null, with the reason logged, when there is no display (or SDL's video does not start).
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, engine::InputSystem& input);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles every event waiting, before a frame.
    void PumpEvents();
    bool CloseRequested() const { return input_.CloseRequested(); }
    // Draws the engine's draw list for the frame that just ran.
    void Render();
    bool SaveScreenshot(const std::filesystem::path& file);
    // Shows what was rendered; waits for the display's refresh.
    void Present();

    SDL_Window* Handle() const { return window_.get(); }
    Renderer& GetRenderer() { return *renderer_; }
    // The drawable size in pixels (what engine::Screen is).
    SDL_Point OutputSize() const;

private:
    GameWindow(SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> sdlRenderer, engine::InputSystem& input,
               const std::filesystem::path& contentRoot);
    // Matches engine::Screen and the input's mapping to the window's current size.
    void FollowSize();

    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;
    InputBridge input_;
};

// Frames drawn without a display. Software: SDL's software renderer into a surface in memory (a
// headless screenshot, tests). Gpu: the default renderer of a hidden window on SDL's offscreen
// video driver (EGL; Mesa's llvmpipe on a machine without a GPU), as a window would draw; it
// needs SDL's video not started with another driver (the benchmark).
class OffscreenTarget {
public:
    enum class Backend { Software, Gpu };

    OffscreenTarget(int width, int height, const std::filesystem::path& contentRoot, Backend backend = Backend::Software);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Handle() const { return sdlRenderer_.get(); }
    Renderer& GetRenderer() { return *renderer_; }
    // The pixels drawn (Software only; null for Gpu), RGBA, rows from the top.
    SDL_Surface* Surface() const { return surface_.get(); }
    void Render();
    // Waits until the drawing is done (Gpu: the driver draws later).
    void Finish();

private:
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;
};

// The font texts are drawn with.
std::filesystem::path FontFile();

} // namespace frontend
