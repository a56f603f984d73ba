/*
 * Lists a scene's root objects and creates new ones through the owning manager, which does the
 * actual construction.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    // A snapshot of plain pointers: it does not keep the objects alive.
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

SceneObject* Scene::CreateObject(std::string name) {
    // A Scene can outlive its unloading while someone holds it, but takes no new objects then.
    if (!loaded_) throw InvalidOperationException("Scene '" + name_ + "' is not loaded.");
    return manager_->CreateObject(*this, nullptr, std::move(name));
}

} // namespace engine
