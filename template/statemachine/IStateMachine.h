#pragma once

#include "engine/types/TypeKey.h"

namespace game_template {

// Transitions requested by the type a state was registered under.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    template <class T>
    void TransitionTo() {
        TransitionTo(engine::TypeKey::Of<T>());
    }
    virtual void TransitionTo(engine::TypeKey stateType) = 0;
};

} // namespace game_template
