/*
 * Finds the scene of a finished load by its name, and lets a load that was held back go on to
 * activation.
 */
#include "engine/assets/SceneInstance.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Scene* SceneInstance::GetScene() const {
    auto* manager = SceneManager::Current();
    if (manager == nullptr || !operation || !operation->IsDone()) return nullptr;
    // Scanning from the highest index down decides which scene wins when several share the name.
    for (int index = manager->SceneCount() - 1; index >= 0; --index) {
        Scene& scene = manager->GetSceneAt(index);
        if (scene.Name() == name) return &scene;
    }
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const {
    if (operation) operation->SetAllowSceneActivation(true);
    return operation;
}

} // namespace engine
