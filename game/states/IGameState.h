#pragma once

#include "template/statemachine/IState.h"
#include "template/statemachine/IStateMachine.h"

namespace game {

// A state of the game state machine, which gives it the machine to request the next state from.
// The machine owns its states, so a state holds it plainly.
class IGameState : public game_template::IState {
public:
    game_template::IStateMachine* StateMachine = nullptr;
};

} // namespace game
