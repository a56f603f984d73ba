#pragma once

#include "engine/tasks/Task.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The packed resources: read-only files under one root folder (content/Resources), addressed by
// a relative path without extension ("GameConfigs/VuskConfig"). Paths come partly from data that
// can be downloaded, so a path is confined to the root: "..", a leading separator, a drive or
// backslash, and empty segments are refused.
class Resources {
public:
    // The text of the first of path + ".json", ".csv", ".txt", or path itself, that exists.
    // Empty when none does. A refused path is an ArgumentException.
    static std::optional<std::string> LoadText(std::string_view path);

    static bool IsSafePath(std::string_view path);

    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // Back to the build's content folder (or GAME_CONTENT_DIR when set).
    static void ResetRoot();

    // Ends once what nothing holds any more is freed. Assets live as long as someone holds them,
    // so there is no store to sweep: what waits are the objects destroyed up to now, parked until
    // the end of their frame, and what only they held. Main thread.
    static Task<void> UnloadUnusedAssets();
};

} // namespace engine
