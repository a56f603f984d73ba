#pragma once

#include "template/statemachine/IState.h"

namespace game {

// The state that prepares a level behind the transition cover. Only its type is named here, for
// the popups' transition requests; what it does on entry comes with the machine.
class PrePlayGameState : public game_template::IState {};

} // namespace game
