#pragma once

#include "app/scripts/LevelScript.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace minigames {
class PregnancyTest;
}

namespace app {

// The scripted player's plays of the timeline option levels, the popcorn and the pregnancy test.
// Level 2 picks the "default" outfit (the first option) to win and the pajamas to lose; level 12
// takes the first option of each choice to win and the second to lose; level 4 taps every seed
// left; level 25 drags the test stick into the cup and holds it there until the input goes off.
class TimelineChoiceScripts : public LevelScript {
public:
    bool Drive(engine::InputSystem& input, bool losing) override;
    std::optional<ScriptedTap> NextTap(bool losing) override;

private:
    std::optional<ScriptedTap> NextOption(bool losing);
    std::optional<ScriptedTap> NextSeed();

    engine::Ref<minigames::PregnancyTest> stick;
    std::optional<engine::Vector2> holdingAt;
    bool moved = false;
    int waitFrames = 0;
};

} // namespace app
