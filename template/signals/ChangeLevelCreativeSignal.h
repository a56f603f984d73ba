#pragma once

namespace game_template {

// A creative or cheat tool picked a level.
struct ChangeLevelCreativeSignal {
    ChangeLevelCreativeSignal() = default;
    explicit ChangeLevelCreativeSignal(int level) : Level(level) {}
    int Level = 0;
};

} // namespace game_template
