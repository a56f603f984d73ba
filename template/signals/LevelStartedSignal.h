#pragma once

namespace game_template {

// The current level started.
struct LevelStartedSignal {
    LevelStartedSignal() = default;
    explicit LevelStartedSignal(int level) : Level(level) {}
    int Level = 0;
};

} // namespace game_template
