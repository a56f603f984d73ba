/*
 * Decides between a window and a headless run, then drives the frame loop. The constructor looks
 * for a display, Attach opens the window and its sound and may still fall back to headless, and
 * Run then goes by whether window_ is set. Each pass handles window events, advances the manual
 * clock if there is one, steps the runtime and draws what is needed.
 */
#include "frontend/app/Runner.h"

#include "engine/app/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Screen.h"
#include "frontend/audio/SdlAudioOutput.h"
#include "frontend/render/Screenshot.h"

#include <chrono>
#include <string>

namespace frontend {

namespace {

// Whole nanoseconds, rounded up: 60 frames advance the clock by 1.00000002 s, however fast the
// machine runs them.
constexpr std::chrono::nanoseconds kHeadlessFrame{16'666'667};

} // namespace

Runner::Runner(RunnerOptions options) : options_(std::move(options)) {
    if (options_.headless) return;
    // A display is there when SDL's video starts on a desktop's (without one SDL falls back to
    // drawing into memory, which nobody would see); the window itself needs the runtime's input.
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The name stays empty when video did not start, so that case takes the headless branch too.
    const std::string driver = video_ ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
        engine::Log::Info("frontend: no display, running headless" +
                          (video_ ? " (video driver " + driver + ")" : std::string(": ") + SDL_GetError()));
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        video_ = false;
        options_.headless = true;
    }
}

Runner::~Runner() {
    // The output is detached if an audio system still exists. Device and window then close before
    // SDL_Quit, because their destructors call SDL.
    if (audio_ != nullptr) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Current()) audio->SetOutput(nullptr);
    }
    audio_.reset();
    window_.reset();
    SDL_Quit();
}

void Runner::Attach(engine::Runtime& runtime, engine::AudioSystem& audio) {
    if (!video_) return;
    window_ = GameWindow::Open({}, runtime.GetInput());
    if (window_ == nullptr) {
        // On the system clock still, for as many frames as a headless run.
        options_.headless = true;
        return;
    }
    audio_ = SdlAudioOutput::Open();
    if (audio_ != nullptr) audio.SetOutput(audio_);
}

int Runner::Run(engine::Runtime& runtime, engine::ManualClock* manual) {
    // Installed here, after the composition installed the engine's own loader.
    if (audio_ != nullptr) engine::AudioClip::InstallLoader(*engine::AssetStore::Default(), engine::ClipData::Samples);
    const std::optional<int> limit = options_.FrameLimit();
    std::unique_ptr<OffscreenTarget> offscreen;
    if (window_ == nullptr && options_.screenshot) {
        offscreen = std::make_unique<OffscreenTarget>(engine::Screen::Width(), engine::Screen::Height(),
                                                      engine::AssetStore::Default()->Root());
    }
    // A target of 60 gives 16,666,666 ns; a period of 0 turns off the wait at the end of a frame.
    const auto period = std::chrono::nanoseconds(runtime.TargetFrameRate() > 0 ? 1'000'000'000 / runtime.TargetFrameRate() : 0);
    int frame = 0;
    int result = 0;
    while ((!limit || frame < *limit) && !engine::Application::QuitRequested()) {
        const auto started = std::chrono::steady_clock::now();
        if (window_ != nullptr) {
            window_->PumpEvents();
            // Leaves before the step, so a closed window gets no further frame.
            if (window_->CloseRequested()) break;
        }
        if (manual != nullptr) manual->Advance(kHeadlessFrame);
        runtime.Step();
        ++frame;
        const bool last = limit && frame == *limit;
        if (window_ != nullptr) {
            window_->Render();
            if (last && options_.screenshot && !window_->SaveScreenshot(*options_.screenshot)) result = 1;
            window_->Present();
            // Without vsync (a software display) the frame rate still holds.
            const auto spent = std::chrono::steady_clock::now() - started;
            // The time spent includes Present's wait for vsync. With 10.2 ms of 16.67 spent, the
            // remaining 6.47 is cut to a delay of 6 ms.
            if (spent < period) SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(period - spent).count()));
        } else if (offscreen != nullptr && last) {
            // Earlier frames are stepped but not drawn, as only the last one goes into the file.
            offscreen->Render();
            if (!SaveScreenshot(offscreen->Handle(), *options_.screenshot)) result = 1;
        }
    }
    return result;
}

} // namespace frontend
