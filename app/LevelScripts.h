#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <optional>
#include <vector>

namespace engine {
class InputSystem;
}

namespace app {

// The scripted play of each authored level template: the buttons a player would tap next on the
// live level, best first, to win it or (when `losing` and the level can be lost) to lose it.
// Empty for a level without a script of its own (the placeholder's Win and Lose buttons). A
// button it offered stays offered until tapped or gone, so the player's wait before a tap holds.
class LevelScripts {
public:
    std::vector<engine::ui::Button*> NextTaps(bool losing);
    // A level played by holding a finger down drives the input itself: true while it does, so
    // nothing is tapped meanwhile.
    bool Hold(engine::InputSystem& input, bool losing);

private:
    std::vector<engine::ui::Button*> LuckyTap(bool losing);

    engine::Ref<engine::ui::Button> chosen;
    std::optional<engine::Vector2> holdingAt;
};

} // namespace app
