/*
 * Opens the game's window and draws frames in it through an SDL renderer, or draws them into a
 * target that is never shown. Window or surface, SDL renderer and Renderer are built in that order
 * and the renderers go first on the way down, since each draws through the one before. A window's
 * frame goes PumpEvents, the caller's engine step, Render, an optional SaveScreenshot, then
 * Present. The output size in pixels ties it together: FollowSize hands it to engine::Screen and
 * the input, and Render passes its height to FrameItems.
 */
#include "frontend/app/GameWindow.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/scene/Screen.h"
#include "frontend/render/FrameItems.h"
#include "frontend/render/Screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace frontend {

namespace {

// The phone's portrait screen, at most nine tenths of the desktop's usable area.
SDL_Point FittedSize() {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    // One scale for both sides keeps the proportions, and the 1.0 stops it from enlarging. A 1080
    // by 2340 screen on a usable area of 1920 by 1040 gives min(1, 1.6, 0.4) = 0.4, so 432 by 936.
    const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / width, 0.9f * static_cast<float>(usable.h) / height});
    return {std::max(1, static_cast<int>(std::lround(width * scale))), std::max(1, static_cast<int>(std::lround(height * scale)))};
}

void StartImages() {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        engine::Log::Warning(std::string("frontend: PNG sprites will not load: ") + IMG_GetError());
    }
}

} // namespace

std::filesystem::path FontFile() { return GAME_FONT_FILE; }

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, engine::InputSystem& input) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Info(std::string("frontend: no window, there is no display: ") + SDL_GetError());
        return nullptr;
    }
    StartImages();
    // FittedSize asks SDL about the desktop, so video has to be up by now.
    const SDL_Point size = settings.size.value_or(FittedSize());
    SdlPtr<SDL_Window> window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        engine::Log::Warning(std::string("frontend: the window did not open: ") + SDL_GetError());
        return nullptr;
    }
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // The fallback asks for no vsync, so Present may return at once.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        engine::Log::Warning(std::string("frontend: the window cannot draw: ") + SDL_GetError());
        return nullptr;
    }
    const std::filesystem::path root = settings.contentRoot.value_or(engine::AssetStore::Default()->Root());
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(window), std::move(renderer), input, root));
}

// renderer_ is built from the member sdlRenderer_, because the parameter has been moved from by
// then; this relies on the order in which the members are declared. FollowSize comes last as it
// needs the window, the SDL renderer and the input.
GameWindow::GameWindow(SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> sdlRenderer, engine::InputSystem& input,
                       const std::filesystem::path& contentRoot)
    : window_(std::move(window)),
      sdlRenderer_(std::move(sdlRenderer)),
      renderer_(std::make_unique<Renderer>(sdlRenderer_.get(), contentRoot, FontFile())),
      input_(input) {
    SDL_StartTextInput();
    FollowSize();
}

GameWindow::~GameWindow() {
    SDL_StopTextInput();
    renderer_.reset();
    sdlRenderer_.reset();
    window_.reset();
}

SDL_Point GameWindow::OutputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &size.x, &size.y);
    return size;
}

void GameWindow::FollowSize() {
    const SDL_Point output = OutputSize();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    engine::Screen::SetResolution(output.x, output.y);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0 && width > 0) {
        engine::Screen::SetDpi(dpi * static_cast<float>(output.x) / static_cast<float>(width));
    }
    // A window 400 points wide with an output of 800 pixels gives a scale of 2, and above it a 96
    // dpi display counts as 192. A side of 0 falls back to 1 instead of dividing by zero.
    input_.SetViewport(width > 0 ? static_cast<float>(output.x) / static_cast<float>(width) : 1.0f,
                       height > 0 ? static_cast<float>(output.y) / static_cast<float>(height) : 1.0f, output.y);
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The new size is applied before the event is passed on, so later events of the same batch
        // meet the new scale.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
        input_.Handle(event);
    }
}

void GameWindow::Render() { renderer_->Draw(FrameItems(OutputSize().y)); }

// Call it between Render and Present: SDL does not promise to keep the back buffer after a
// present. The qualified name reaches the free function instead of this method.
bool GameWindow::SaveScreenshot(const std::filesystem::path& file) { return frontend::SaveScreenshot(sdlRenderer_.get(), file); }

void GameWindow::Present() { SDL_RenderPresent(sdlRenderer_.get()); }

OffscreenTarget::OffscreenTarget(int width, int height, const std::filesystem::path& contentRoot, Backend backend) {
    StartImages();
    if (backend == Backend::Gpu) {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_VideoInit("offscreen") != 0) {
            throw std::runtime_error(std::string("frontend: no offscreen video: ") + SDL_GetError());
        }
        window_.reset(SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        if (window_) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    } else {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (surface_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    // One check covers a failed window, surface or renderer, since the SDL renderer stays null in
    // each case.
    if (!sdlRenderer_) throw std::runtime_error(std::string("frontend: no offscreen target: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdlRenderer_.get(), contentRoot, FontFile());
}

// The surface is freed as a member after this body, so it outlives the software renderer that
// draws into it.
OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();
    sdlRenderer_.reset();
    window_.reset();
}

void OffscreenTarget::Render() {
    int height = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), nullptr, &height);
    renderer_->Draw(FrameItems(height));
}

void OffscreenTarget::Finish() {
    // Reading a pixel back waits for everything drawn before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdlRenderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

} // namespace frontend
