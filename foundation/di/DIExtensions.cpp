/*
 * Finds the loaded scene's container through one process-wide cached scene scope. A lookup checks
 * the cached scope first, searches the scenes only when that one is missing or unloaded, and then
 * resolves the wrapper from the scope's own container.
 */
#include "foundation/di/DIExtensions.h"

#include "engine/core/Exceptions.h"

namespace foundation::DIExtensions {

namespace {
engine::Ref<SceneScope>& Cache() {
    static engine::Ref<SceneScope> currentSceneContext;
    return currentSceneContext;
}
} // namespace

std::shared_ptr<IDependencyContainer> GetCurrentContainer() {
    auto current = CurrentSceneContext();
    if (current == nullptr) {
        current = SceneScope::FindLoaded();
        // A failed search stores null, so the next call searches again.
        Cache() = current;
    }
    if (current == nullptr) {
        throw engine::InvalidOperationException("No SceneScope is loaded, so there is no current container.");
    }
    return current->Container()->Resolve<IDependencyContainer>();
}

engine::Ref<SceneScope> CurrentSceneContext() {
    const auto& current = Cache();
    return current && current->IsLoaded() ? current : nullptr;
}

void ResetCurrentSceneContext() {
    Cache() = nullptr;
}

} // namespace foundation::DIExtensions
