#pragma once

#include "app/scripts/LevelScript.h"

#include "engine/scene/Ref.h"

#include <optional>

namespace minigames {
class Level10Controller;
}

namespace app {

// The scripted player's plays of the dice duel and tic-tac-toe, whose taps are not the levels'
// "Win" and "Lose" buttons. The duel rolls until it is won, going on through the last-chance
// popup's ad, or (on a level to lose) gives up there. Tic-tac-toe cannot be won against the
// search: it marks the first empty cell each turn, replays once through the ad, and gives up.
class DiceAndBoardScripts : public LevelScript {
public:
    std::optional<ScriptedTap> NextTap(bool losing) override;

private:
    std::optional<ScriptedTap> NextDiceTap(bool losing);
    std::optional<ScriptedTap> NextBoardTap();

    engine::Ref<minigames::Level10Controller> board;
    bool panelUp = false;
    bool boardReplayed = false;
};

} // namespace app
