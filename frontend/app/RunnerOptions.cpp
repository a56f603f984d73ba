/*
 * Turns the argument list into options and derives the frame limit from them. Parse walks the list
 * once, takes an option's value with ++i, and gives up at the first bad argument.
 */
#include "frontend/app/RunnerOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace frontend {

// The order decides: an explicit count wins, even 0, and autoplay's 36,000 frames (ten minutes at
// 60 a second) win over the 3 of a headless or screenshot run.
std::optional<int> RunnerOptions::FrameLimit() const {
    if (frames) return frames;
    if (autoplay) return 60 * 60 * 10;
    if (headless || screenshot) return 3;
    return std::nullopt;
}

std::optional<RunnerOptions> RunnerOptions::Parse(int argc, char** argv) {
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long frames = std::strtol(argv[++i], &end, 10);
            // Trailing text as in 12x is rejected; a number too big for a long is clamped by
            // strtol and then fails the range.
            if (*end != '\0' || frames < 0 || frames > 1'000'000) {
                std::fprintf(stderr, "game: --frames wants a count from 0 to 1000000\n");
                return std::nullopt;
            }
            options.frames = static_cast<int>(frames);
        } else if (arg == "--autoplay" && i + 1 < argc) {
            char* end = nullptr;
            const long levels = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || levels < 1 || levels > 1000) {
                std::fprintf(stderr, "game: --autoplay wants a count of levels from 1 to 1000\n");
                return std::nullopt;
            }
            options.autoplay = static_cast<int>(levels);
        } else if (arg == "--screenshot" && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.screenshot = std::filesystem::path(argv[++i]);
        } else {
            // Also reached by an option whose value is missing, such as a final --frames.
            std::fprintf(stderr, "usage: game [--frames N] [--headless] [--screenshot PATH] [--autoplay N]\n");
            return std::nullopt;
        }
    }
    return options;
}

} // namespace frontend
