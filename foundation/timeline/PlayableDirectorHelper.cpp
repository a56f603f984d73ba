/*
 * Drives a PlayableDirector at a chosen speed and passes its time to listeners every frame. Awake
 * finds the director and applies the stored scale; Update then advances it when it is in manual
 * mode.
 */
#include "foundation/timeline/PlayableDirectorHelper.h"

#include "engine/content/RegisterComponent.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <cmath>

namespace foundation {

void PlayableDirectorHelper::AddOnUpdate(UpdateHandler handler) {
    onUpdate += handler;
    // The handler is moved only after onUpdate has taken it; the other order would add an emptied
    // delegate.
    registeredActions.push_back(std::move(handler));
}

void PlayableDirectorHelper::RemoveOnUpdate(const UpdateHandler& handler) {
    onUpdate -= handler;
    const auto found = std::find(registeredActions.begin(), registeredActions.end(), handler);
    // Erases the first match only, so a handler listed twice keeps one entry here.
    if (found != registeredActions.end()) registeredActions.erase(found);
}

void PlayableDirectorHelper::SetTimeScale(float value) {
    timeScale = value;
    auto* director = playableDirector.TryGet();
    // Before Awake there is no director, so only the value is kept and Awake applies it.
    if (director != nullptr && std::fabs(value - 1.0f) > 0.001f) {
        director->SetTimeUpdateMode(engine::anim::DirectorUpdateMode::Manual);
    }
}

void PlayableDirectorHelper::Awake() {
    playableDirector = engine::Ref<engine::anim::PlayableDirector>(GetComponent<engine::anim::PlayableDirector>());
    // A scale set in a document takes effect as if set by code.
    SetTimeScale(timeScale);
}

void PlayableDirectorHelper::Update() {
    auto* director = playableDirector.TryGet();
    if (director == nullptr) return;
    if (director->TimeUpdateMode() == engine::anim::DirectorUpdateMode::Manual) {
        // With a frame of 0.02 s and a scale of 0.5, the director moves on by 0.01 s.
        director->SetTime(director->Time() + static_cast<double>(engine::Time::DeltaTime()) * timeScale);
        director->Evaluate();
    }
    // Comes after the evaluation, so listeners get this frame's new time in manual mode.
    onUpdate.Invoke(director->Time());
}

ENGINE_REGISTER_TYPE(PlayableDirectorHelper, "Corvale.") {
    engine::content::RegisterComponent<PlayableDirectorHelper>(module, names).Base<engine::Component>();
}

} // namespace foundation
