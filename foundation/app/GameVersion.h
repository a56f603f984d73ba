#pragma once

#include <string_view>

namespace foundation {

// The build the game was made from, as the version label shows it.
struct GameVersion {
    static constexpr std::string_view FullInfo = "v1.1.2 - Build: 415 - 02/21/2025 09:54:33";
};

} // namespace foundation
