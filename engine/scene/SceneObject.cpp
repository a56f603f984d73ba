/*
 * Creates scene objects, switches them on and off and walks their subtrees. Creation, attaching
 * and path search are handed to the SceneManager, while the walk behind the child component
 * queries runs here over children_.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

namespace engine {

SceneObject::SceneObject(SceneManager& manager, std::string name) : manager_(&manager), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    // The parent's own manager is used even if another is current; without a parent, a missing
    // current manager throws.
    SceneManager& manager = parent != nullptr ? parent->Manager() : SceneManager::RequireCurrent();
    return manager.CreateObject(manager.GetActiveScene(), parent, std::move(name));
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // An object being destroyed keeps the new flag but runs no hooks for it.
    if (!destroying_ && !IsDestroyed()) manager_->RefreshActive(*this);
}

Component* SceneObject::AddComponent(std::shared_ptr<Component> component) {
    return manager_->Attach(*this, std::move(component));
}

bool SceneObject::VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    // True skips this branch but lets the parent go on to its next child.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (const auto& child : children_) {
        if (!child->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
}

SceneObject* SceneObject::Find(std::string_view path) {
    SceneManager* manager = SceneManager::Current();
    return manager != nullptr ? manager->Find(path) : nullptr;
}

// Made only by scenes, so no factory.
ENGINE_REGISTER_TYPE(SceneObject, "Engine.") {
    module.Class<SceneObject>(names).Base<Object>();
}

} // namespace engine
