#include "foundation/di/DIExtensions.h"

#include "engine/core/Exceptions.h"

namespace foundation::DIExtensions {

namespace {
std::weak_ptr<SceneScope>& Cache() {
    static std::weak_ptr<SceneScope> currentSceneContext;
    return currentSceneContext;
}
} // namespace

std::shared_ptr<IDependencyContainer> GetCurrentContainer() {
    auto current = Cache().lock();
    if (current == nullptr || !current->IsLoaded()) {
        current = SceneScope::FindLoaded();
        Cache() = current;
    }
    if (current == nullptr) {
        throw engine::InvalidOperationException("No SceneScope is loaded, so there is no current container.");
    }
    return current->Container()->Resolve<IDependencyContainer>();
}

std::shared_ptr<SceneScope> CurrentSceneContext() {
    auto current = Cache().lock();
    return current != nullptr && current->IsLoaded() ? current : nullptr;
}

void ResetCurrentSceneContext() {
    Cache().reset();
}

} // namespace foundation::DIExtensions
