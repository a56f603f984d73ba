#pragma once

#include "frontend/app/GameWindow.h"
#include "frontend/app/RunnerOptions.h"

#include <memory>

namespace engine {
class AudioSystem;
class ManualClock;
class Runtime;
} // namespace engine

namespace frontend {

class SdlAudioOutput;

// The game's frame loop with or without a window. Made first: it learns whether there is a
// desktop's display (unless the options say headless), and the runner picks its clock by
// Headless() (the system clock for a window, a manual one otherwise). Attached once the runtime
// and the audio system exist, it opens the window and runs the frames: the window's events, the
// frame, the drawing, the screenshot after the last frame, the present.
class Runner {
public:
    explicit Runner(RunnerOptions options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    bool Headless() const { return options_.headless; }
    const RunnerOptions& Options() const { return options_; }

    // The window's size becomes the screen's and its sound device the audio system's output.
    void Attach(engine::Runtime& runtime, engine::AudioSystem& audio);
    // Frames until the limit, the game's quit request or the window's close; headless frames
    // advance `manual` (when given) by a sixtieth of a second each. With a sound device, WAV
    // clips load with their samples from here on. 1 when the screenshot was not written.
    int Run(engine::Runtime& runtime, engine::ManualClock* manual);

private:
    RunnerOptions options_;
    std::unique_ptr<GameWindow> window_;
    std::shared_ptr<SdlAudioOutput> audio_;
    bool video_ = false;
};

} // namespace frontend
