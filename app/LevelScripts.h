#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <optional>
#include <string>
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
    // A level played by holding a finger down, touching its scene or typing drives the input
    // itself: true while it does, so nothing is tapped meanwhile.
    bool Drive(engine::InputSystem& input, bool losing);

private:
    std::vector<engine::ui::Button*> LuckyTap(bool losing);
    std::vector<engine::ui::Button*> GuessTaps(bool losing);
    bool Hold(engine::InputSystem& input, bool losing);
    bool TouchFood(engine::InputSystem& input);
    bool TypeName(engine::InputSystem& input);
    // Down now, up at the next frame.
    void Touch(engine::InputSystem& input, engine::Vector2 at);

    engine::Ref<engine::ui::Button> chosen;
    std::optional<engine::Vector2> holdingAt;
    std::optional<engine::Vector2> liftAt;
    int waitFrames = 0;
    // The food touched last, to judge the guess shown.
    std::string touchedFood;
};

} // namespace app
