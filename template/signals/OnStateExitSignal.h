#pragma once

#include "template/statemachine/IState.h"

#include <memory>
#include <utility>

namespace game_template {

// A state machine left State, which is still current.
struct OnStateExitSignal {
    OnStateExitSignal() = default;
    explicit OnStateExitSignal(std::shared_ptr<IState> state) : State(std::move(state)) {}
    std::shared_ptr<IState> State;
};

} // namespace game_template
