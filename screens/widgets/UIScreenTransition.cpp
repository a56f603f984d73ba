/*
 * Plays timelines and gives the caller a task that ends when the timeline stops. Awake prepares
 * both timelines, Play sets up the task and the input lock before starting the director, and
 * OnStopped undoes them. OnDestroy releases the same state but cancels the task instead of
 * completing it.
 */
#include "screens/widgets/UIScreenTransition.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"

#include <string>
#include <utility>

namespace screens {

void UIScreenTransition::Awake() {
    eventSystem = engine::ui::EventSystem::Current();
    Prepare(intro_, "Intro Animation for ");
    Prepare(outro_, "Outro animation for ");
}

void UIScreenTransition::Prepare(Timeline& timeline, const char* missingWarning) {
    auto* director = timeline.director->TryGet();
    if (director != nullptr) {
        director->SetTimeUpdateMode(directorUpdateMode);
    }
    if (director == nullptr || director->PlayableAsset() == nullptr) {
        engine::Log::Warning(std::string(missingWarning) + Name() + " is not available");
        return;
    }
    // Playback has to begin in Play, which sets up the completion and the lock first.
    director->SetPlayOnAwake(false);
    // The lambda holds this and a reference to a member, so OnDestroy must remove it before the
    // component goes.
    timeline.onStopped = director->stopped.Add([this, &timeline](engine::anim::PlayableDirector&) { OnStopped(timeline); });
}

engine::Task<void> UIScreenTransition::Play(Timeline& timeline) {
    auto* director = timeline.director->TryGet();
    if (director == nullptr || director->PlayableAsset() == nullptr) {
        return engine::Task<void>::CompletedTask();
    }
    // The superseded awaiter is not left waiting.
    if (timeline.animationTask) timeline.animationTask->TrySetResult();
    timeline.animationTask.emplace();
    // Taken before the director starts: a stop raised during that call resets animationTask, and
    // this task can still be returned.
    auto task = timeline.animationTask->Task();
    // A replay of the same timeline keeps the hold it already has, so the one release in OnStopped
    // is enough.
    if (lockInput && eventSystem && !timeline.lock.IsHeld()) {
        timeline.lock = eventSystem->AcquireInputLock();
    }
    director->Play();
    return task;
}

void UIScreenTransition::OnStopped(Timeline& timeline) {
    timeline.lock.Release();
    if (timeline.animationTask) {
        // Moved out and cleared before completing: if that resumes an awaiter which plays again at
        // once, the new completion is not the one cleared here.
        auto finished = std::move(*timeline.animationTask);
        timeline.animationTask.reset();
        finished.TrySetResult();
    }
}

void UIScreenTransition::OnDestroy() {
    for (Timeline* timeline : {&intro_, &outro_}) {
        timeline->lock.Release();
        if (auto* director = timeline->director->TryGet(); director != nullptr && !timeline->onStopped.IsEmpty()) {
            director->stopped.Remove(timeline->onStopped);
        }
        // Awaiters end with the component instead of waiting forever.
        if (timeline->animationTask) {
            auto pending = std::move(*timeline->animationTask);
            timeline->animationTask.reset();
            pending.TrySetCanceled();
        }
    }
}

ENGINE_REGISTER_TYPE(UIScreenTransition, "Corvale.") {
    engine::content::RegisterComponent<UIScreenTransition>(module, names).Base<engine::Component>();
}

} // namespace screens
