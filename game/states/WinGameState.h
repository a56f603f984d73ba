#pragma once

#include "template/statemachine/IState.h"

namespace game {

// The state a won level requests of the game state machine. Only its type is named here, for
// the level controllers' transition requests; what it does on entry comes with the machine.
class WinGameState : public game_template::IState {};

} // namespace game
