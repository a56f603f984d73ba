/*
 * Looks up the requested state by type and moves to it, exiting the old state and announcing both
 * steps on the way. TransitionTo either starts Transition or, while one is in its exit or signal
 * phase, appends to the list that deferred points to. Transition owns that list and works through
 * it after entering the new state.
 */
#include "template/statemachine/StateMachine.h"

#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "template/signals/OnStateEnterSignal.h"
#include "template/signals/OnStateExitSignal.h"

#include <utility>

namespace game_template {

namespace {
std::string StateName(const IState& state) { return engine::TypeKey::OfInstance(state).Name(); }
} // namespace

StateMachine::StateMachine(const std::vector<std::shared_ptr<IState>>& states,
                           std::shared_ptr<foundation::ILogService> logService,
                           std::shared_ptr<foundation::SignalBus> signalBus)
    : LogService(std::move(logService)), signalBus(std::move(signalBus)) {
    for (const auto& state : states) {
        if (!state) throw engine::ArgumentNullException("states");
        // The key is the runtime type, so asking for a base class of a listed state finds nothing.
        TypeToState.Add(engine::TypeKey::OfInstance(*state), state);
    }
}

StateMachine::~StateMachine() = default;

void StateMachine::Tick() {
    // The cast gives null both before the first transition and for a state that does not tick, so
    // either is skipped.
    if (auto tickable = std::dynamic_pointer_cast<foundation::ITickable>(currentState)) tickable->Tick();
}

void StateMachine::TransitionTo(engine::TypeKey stateType) {
    const std::shared_ptr<IState>* next = TypeToState.Find(stateType);
    if (next == nullptr) return;
    if (deferred != nullptr) {
        deferred->push_back(*next);
        return;
    }
    Transition(*next);
}

void StateMachine::Transition(const std::shared_ptr<IState>& next) {
    std::vector<std::shared_ptr<IState>> requested;
    {
        // Requests made until the signals are out wait for this transition's end; a throwing Exit
        // or listener drops them with it.
        struct Defer {
            // A reference to the member pointer itself, so the destructor clears deferred on
            // normal exit and on an exception alike.
            std::vector<std::shared_ptr<IState>>*& slot;
            ~Defer() { slot = nullptr; }
        } defer{deferred};
        deferred = &requested;
        // Empty on the first transition, which therefore has no exit, exit signal or exit log.
        if (const std::shared_ptr<IState> old = currentState) {
            old->Exit();
            signalBus->Fire(OnStateExitSignal(old));
            LogService->Log("Exit " + StateName(*old) + " State!!!", foundation::LogLevel::LOG);
        }
        currentState = next;
        signalBus->Fire(OnStateEnterSignal(next));
        LogService->Log("Enter " + StateName(*next) + " State!!!", foundation::LogLevel::LOG);
    }
    // Runs with deferred back at null, which is what lets a request from Enter start at once.
    next->Enter();
    // If Exit asked for B then C and this Enter asks for D, D runs first, nested, then B, then C.
    for (const auto& state : requested) Transition(state);
}

ENGINE_REGISTER_TYPE(IStateMachine, "Qentro.") {
    module.Interface<IStateMachine>(names);
}

ENGINE_REGISTER_TYPE(StateMachine, "Qentro.") {
    // Marked abstract to match the protected constructor: a subclass supplies the states.
    module.Class<StateMachine>(names).Interface<IStateMachine, foundation::ITickable>().Abstract();
}

} // namespace game_template
