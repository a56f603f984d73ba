#pragma once

namespace game_template {

// A state of a StateMachine; it learns of transitions only through Enter and Exit.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

} // namespace game_template
