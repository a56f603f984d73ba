#pragma once

#include "template/statemachine/IState.h"

namespace game {

// The state a lost level requests of the game state machine. Only its type is named here, for
// the level controllers' transition requests; what it does on entry comes with the machine.
class LoseGameState : public game_template::IState {};

} // namespace game
