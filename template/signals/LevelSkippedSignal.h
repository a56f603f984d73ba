#pragma once

namespace game_template {

// A level was skipped.
struct LevelSkippedSignal {
    LevelSkippedSignal() = default;
    LevelSkippedSignal(int level, int time) : Level(level), Time(time) {}
    int Level = 0;
    int Time = 0; // whole seconds played
};

} // namespace game_template
