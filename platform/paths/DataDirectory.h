#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The player's data directory: the profile, logs and anything else the game keeps between runs.
// Chosen in this order: the override, the environment variable GAME_DATA_DIR, then
// $XDG_DATA_HOME/<app>/ (an absolute XDG_DATA_HOME only, as the XDG rules say) and
// ~/.local/share/<app>/. A relative override or GAME_DATA_DIR is made absolute against the
// working directory at the time of the call, so later directory changes do not move it.
class DataDirectory {
public:
    static constexpr std::string_view kAppFolder = "puzzle-game";
    static constexpr const char* kEnvironmentVariable = "GAME_DATA_DIR";

    // The directory, created with its parents when missing. Throws InvalidOperationException
    // when it cannot be found or created.
    static std::filesystem::path Path();
    // Where the directory is, without creating it.
    static std::filesystem::path Resolve();

    // Tests and the runner choose the directory instead of the environment (not empty).
    static void SetOverride(std::filesystem::path path);
    static void ResetOverride();
};

} // namespace platform
