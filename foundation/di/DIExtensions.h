#pragma once

#include "foundation/di/IDependencyContainer.h"
#include "engine/scene/Ref.h"
#include "foundation/di/SceneScope.h"

#include <memory>

// How objects the container did not build (scene components, static helpers) reach the container
// of the loaded scene. Main thread only; the cache is not guarded.
namespace foundation::DIExtensions {

// The IDependencyContainer of the loaded scene's scope: its own wrapper over its own container,
// so the scene's registrations are reachable besides the project scope's. The scene scope found
// last (CurrentSceneContext) is reused while it is loaded and searched for again once its scene is
// gone. No scene scope loaded is an InvalidOperationException.
std::shared_ptr<IDependencyContainer> GetCurrentContainer();

// The extension form: callable on any object, which it ignores (null included).
template <class T>
std::shared_ptr<IDependencyContainer> GetCurrentContainer([[maybe_unused]] const T& ignored) {
    return GetCurrentContainer();
}

// The scene scope found last; null when none was found yet or it is gone.
engine::Ref<SceneScope> CurrentSceneContext();
// Forgets the cached scene scope (tests).
void ResetCurrentSceneContext();

} // namespace foundation::DIExtensions
