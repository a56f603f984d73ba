#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/broker/Subscription.h"
#include "engine/content/PersistentEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace game {

// Watches the timeline on its object: when it has played to its end while the game is in the
// play state, deactivates the object (isAutoDeactive) and raises OnFinishCallback, whose calls
// written without an argument get this component. Re-armed at every enabling.
class AutoDeactiveTimeline : public engine::Component {
public:
    // Only in the play state; anywhere else the finish is dropped.
    virtual void FinishTimeline();
    void CancelToken();

    engine::content::PersistentEvent OnFinishCallback;
    bool isAutoDeactive = true;
    engine::Ref<engine::anim::PlayableDirector> timeline;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Hold mode's wait; it does nothing once the component is gone.
    static engine::Task<void> WaitToFinish(engine::Ref<AutoDeactiveTimeline> self, double seconds,
                                           engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
    // Wrap mode None: one handler on the director's stopped event, however often enabled.
    engine::Subscription stoppedSubscription;
    engine::Ref<engine::anim::PlayableDirector> subscribedTimeline;

    BOOST_DESCRIBE_CLASS(AutoDeactiveTimeline, (engine::Component), (OnFinishCallback, isAutoDeactive), (), ())
};

} // namespace game
