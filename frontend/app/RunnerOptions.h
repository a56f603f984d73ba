#pragma once

#include <filesystem>
#include <optional>

namespace frontend {

// The game's command line: --headless (no window, a manual clock), --frames N (stop after N
// frames; headless runs 3 unless told, a window runs until it is closed), --screenshot PATH
// (write the last frame as a PNG; 3 frames unless told), --autoplay N (a scripted player plays N
// levels and quits; at most ten minutes of frames unless told).
struct RunnerOptions {
    std::optional<int> frames;
    std::optional<int> autoplay;
    bool headless = false;
    std::optional<std::filesystem::path> screenshot;

    // The frames to run, or none for "until closed".
    std::optional<int> FrameLimit() const;

    // Nothing, after a line on stderr, for arguments it does not know.
    static std::optional<RunnerOptions> Parse(int argc, char** argv);
};

} // namespace frontend
