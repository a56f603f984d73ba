#pragma once

#include <vector>

namespace engine::ui {
class Button;
}

namespace app {

// The scripted play of each authored level template: the buttons a player would tap next on the
// live level, best first, to win it or (when `losing` and the level can be lost) to lose it.
// Empty for a level without a script of its own (the placeholder's Win and Lose buttons).
namespace LevelScripts {

std::vector<engine::ui::Button*> NextTaps(bool losing);

} // namespace LevelScripts

} // namespace app
