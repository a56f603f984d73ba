#pragma once

#include "template/statemachine/IState.h"

#include <memory>
#include <utility>

namespace game_template {

// A state machine made State current; it is not entered yet.
struct OnStateEnterSignal {
    OnStateEnterSignal() = default;
    explicit OnStateEnterSignal(std::shared_ptr<IState> state) : State(std::move(state)) {}
    std::shared_ptr<IState> State;
};

} // namespace game_template
