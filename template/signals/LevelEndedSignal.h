#pragma once

#include "engine/collections/Dictionary.h"

#include <optional>
#include <string>

namespace game_template {

// The current level was won or lost. Made empty, its members set after construction.
struct LevelEndedSignal {
    int Level = 0;
    bool IsWin = false;
    int Time = 0; // whole seconds played
    std::optional<engine::Dictionary<std::string, int>> CurrentIdToValue;
};

} // namespace game_template
