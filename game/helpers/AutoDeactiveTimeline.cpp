/*
 * Notices when a director's timeline has ended and then runs one finishing step. OnEnable picks
 * the signal by wrap mode: the director's stopped event for None, a wait as long as the timeline
 * for Hold, nothing for Loop. Both signals lead to FinishTimeline, which checks the game state
 * before acting. A cancellation source made at each enabling lets CancelToken or OnDestroy end the
 * wait early.
 */
#include "game/helpers/AutoDeactiveTimeline.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "game/states/PlayGameState.h"
#include "template/statemachine/IStateMachine.h"
#include "template/statemachine/StateMachine.h"

#include <chrono>
#include <exception>

namespace game {

void AutoDeactiveTimeline::OnEnable() {
    cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    timeline = GetComponent<engine::anim::PlayableDirector>();
    if (!timeline) return;
    switch (timeline->ExtrapolationMode()) {
    case engine::anim::DirectorWrapMode::None:
        if (subscribedTimeline != timeline) {
            subscribedTimeline = timeline;
            // The handler captures a Ref and tests it, so a stop raised after the component is
            // gone does nothing.
            const engine::Ref<AutoDeactiveTimeline> self(this);
            stoppedSubscription = timeline->stopped.Subscribe([self](engine::anim::PlayableDirector&) {
                if (self) self->FinishTimeline();
            });
        }
        break;
    case engine::anim::DirectorWrapMode::Hold:
        WaitToFinish(engine::Ref<AutoDeactiveTimeline>(this), timeline->Duration(), cancellationTokenSource->Token())
            .Forget();
        break;
    case engine::anim::DirectorWrapMode::Loop: break;
    }
}

engine::Task<void> AutoDeactiveTimeline::WaitToFinish(engine::Ref<AutoDeactiveTimeline> self, double seconds,
                                                      engine::CancellationToken token) {
    try {
        co_await engine::Delay(std::chrono::duration<double>(seconds), engine::DelayType::DeltaTime,
                               engine::LoopTiming::Update, token);
    } catch (const std::exception&) {
        // A cancelled delay arrives here as an exception; returning keeps FinishTimeline from
        // running.
        engine::Log::Info("Cancel wait finish timeline");
        co_return;
    }
    if (self) self->FinishTimeline();
}

void AutoDeactiveTimeline::FinishTimeline() {
    try {
        const auto container = foundation::DIExtensions::GetCurrentContainer();
        const auto machine = container->Resolve<game_template::IStateMachine>();
        // The current state is read through the concrete StateMachine, so any other IStateMachine
        // implementation casts to null and the finish is dropped.
        const auto* states = dynamic_cast<const game_template::StateMachine*>(machine.get());
        if (states == nullptr || dynamic_cast<PlayGameState*>(states->CurrentState().get()) == nullptr) return;
        engine::Log::Info("Finish timeline, invoke callback");
        // Deactivation comes before the callback, so handlers already find the object switched
        // off.
        if (isAutoDeactive) GetSceneObject()->SetActive(false);
        OnFinishCallback.Invoke(*this);
        // From here until the next enabling, CancelToken does nothing and OnDestroy only logs. The
        // early return above leaves the source in place.
        cancellationTokenSource.reset();
    } catch (const std::exception&) {
        engine::Log::Info("Cancel timeline");
    }
}

void AutoDeactiveTimeline::CancelToken() {
    if (cancellationTokenSource != nullptr) cancellationTokenSource->Cancel();
}

void AutoDeactiveTimeline::OnDestroy() {
    if (cancellationTokenSource == nullptr) {
        engine::Log::Info("Token has been disposed");
        return;
    }
    cancellationTokenSource->Cancel();
}

ENGINE_REGISTER_TYPE(AutoDeactiveTimeline, "Lumbrix.") {
    engine::content::RegisterComponent<AutoDeactiveTimeline>(module, names)
        .Base<engine::Component>()
        .Operation("FinishTimeline", &AutoDeactiveTimeline::FinishTimeline)
        .Operation("CancelToken", &AutoDeactiveTimeline::CancelToken);
}

} // namespace game
