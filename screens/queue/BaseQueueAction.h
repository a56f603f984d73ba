#pragma once

#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "screens/queue/IGameQueueAction.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace screens {

// An action that starts when executed (after its delay, when positive) and completes when a
// derived action calls Complete. Made as a shared object: a started action keeps itself alive
// for as long as it runs, but its coroutines end at Dispose (which Complete runs), and one
// still in its delay is held by its queue only.
class BaseQueueAction : public IGameQueueAction, public std::enable_shared_from_this<BaseQueueAction> {
public:
    BaseQueueAction(std::string actionId, std::string location);

    const std::string& ActionId() const override { return actionId; }
    const std::vector<std::string>& DependActions() const override { return dependActions; }
    const std::string& Location() const override { return location; }
    bool IsExecuting() const override { return isExecuting; }
    engine::Action<IGameQueueAction&>& OnStart() override { return onStart_; }
    engine::Action<IGameQueueAction&>& OnComplete() override { return onComplete_; }
    engine::Action<IGameQueueAction&>& OnExecute() { return onExecute_; }

    virtual const std::any& State() const { return state; }
    // Seconds between Execute and the start; none when not positive.
    virtual float Delay() const { return delay; }
    // OnExecute, then the start: at once, or after the delay on unscaled time.
    void Execute() override;
    // OnComplete, then Dispose.
    virtual void Complete();
    virtual IGameQueueAction& SetState(std::any value);
    // No longer executing; every callback dropped.
    void Dispose() override;

protected:
    // The start: raises OnStart. Derived actions do their work after it.
    virtual void Action();

    std::string actionId;
    std::vector<std::string> dependActions;
    std::string location;
    std::any state;
    float delay = -1.0f;
    bool isExecuting = false;
    // Ended at Dispose: derived actions' coroutines check it after each wait.
    engine::Lifespan lifespan;

private:
    engine::Task<void> ActionAfterDelay(float seconds);

    engine::Action<IGameQueueAction&> onExecute_;
    engine::Action<IGameQueueAction&> onStart_;
    engine::Action<IGameQueueAction&> onComplete_;
};

} // namespace screens
