#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/ITickable.h"
#include "template/statemachine/IState.h"
#include "template/statemachine/IStateMachine.h"

#include <memory>
#include <vector>

namespace foundation {
class ILogService;
class SignalBus;
} // namespace foundation

namespace game_template {

// A fixed set of states, each keyed by its concrete type, and one current state (none until the
// owner's first transition). A transition exits the current state, fires OnStateExitSignal, logs
// "Exit <type> State!!!", makes the next state current, fires OnStateEnterSignal, logs
// "Enter <type> State!!!" and enters it. A transition requested from Enter runs at once, nested;
// one requested while a transition runs its exit or its signals (from Exit or a listener) runs
// once that transition has ended, in request order, so no state is entered twice or left before
// it was entered. A state type not registered is ignored without a log line. Main thread only.
class StateMachine : public IStateMachine, public foundation::ITickable {
public:
    using IStateMachine::TransitionTo;

    ~StateMachine() override;

    // Ticks the current state when it is an ITickable.
    void Tick() override;
    virtual std::shared_ptr<IState> CurrentState() const { return currentState; }
    void TransitionTo(engine::TypeKey stateType) override;

protected:
    // A state of a type already listed fails with the map's duplicate-key error.
    StateMachine(const std::vector<std::shared_ptr<IState>>& states, std::shared_ptr<foundation::ILogService> logService,
                 std::shared_ptr<foundation::SignalBus> signalBus);

    std::shared_ptr<foundation::ILogService> LogService;
    std::shared_ptr<foundation::SignalBus> signalBus;
    engine::Dictionary<engine::TypeKey, std::shared_ptr<IState>> TypeToState;

private:
    void Transition(const std::shared_ptr<IState>& next);

    std::shared_ptr<IState> currentState;
    // The requests deferred by the transition now in its exit or signals; null otherwise.
    std::vector<std::shared_ptr<IState>>* deferred = nullptr;
};

} // namespace game_template
