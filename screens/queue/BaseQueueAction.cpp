/*
 * Carries a queued action from Execute through its start to Complete, raising an event at each
 * step. The start may wait on the lifespan's token, which Dispose ends.
 */
#include "screens/queue/BaseQueueAction.h"

#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"

#include <chrono>
#include <utility>

namespace screens {

BaseQueueAction::BaseQueueAction(std::string actionId, std::string location)
    : actionId(std::move(actionId)), location(std::move(location)) {}

void BaseQueueAction::Execute() {
    // A handler may drop the last other owner of this action.
    const auto self = shared_from_this();
    onExecute_.Invoke(*this);
    // Set before the start because a derived Action may complete at once: Dispose then clears the
    // flag, and setting it later would leave a finished action marked as executing.
    isExecuting = true;
    const float seconds = Delay();
    if (seconds > 0.0f) {
        ActionAfterDelay(seconds).Forget();
    } else {
        Action();
    }
}

engine::Task<void> BaseQueueAction::ActionAfterDelay(float seconds) {
    // Not kept alive by the wait: an action disposed or dropped meanwhile never starts.
    const engine::CancellationToken life = lifespan.Token();
    auto wait = engine::Delay(std::chrono::duration<float>(seconds), engine::DelayType::UnscaledDeltaTime,
                              engine::LoopTiming::Update, life);
    co_await wait;
    life.ThrowIfCancellationRequested();
    Action();
}

void BaseQueueAction::Action() { onStart_.Invoke(*this); }

void BaseQueueAction::Complete() {
    // A completion handler may release the last other owner, and Dispose still needs the members
    // afterwards.
    const auto self = shared_from_this();
    onComplete_.Invoke(*this);
    Dispose();
}

IGameQueueAction& BaseQueueAction::SetState(std::any value) {
    state = std::move(value);
    return *this;
}

void BaseQueueAction::Dispose() {
    // Cancels a delay still pending, so a disposed action does not start later.
    lifespan.End();
    isExecuting = false;
    onStart_.Clear();
    onComplete_.Clear();
    onExecute_.Clear();
}

ENGINE_REGISTER_TYPE(BaseQueueAction, "Corvale.") {
    module.Class<BaseQueueAction>(names).Interface<IGameQueueAction>();
}

} // namespace screens
