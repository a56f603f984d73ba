#pragma once

#include "engine/scene/Component.h"
#include "foundation/pool/ObjectPoolManager.h"

#include <type_traits>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// Forwarders to ObjectPoolManager::Instance() for code the container does not build. Before a
// manager exists they throw InvalidOperationException.
namespace foundation::ObjectPoolExtensions {

ObjectPoolManager& RequireManager();

ObjectPool* CreatePool(engine::SceneObject* prefab, int initialPoolSize, engine::Transform* root);
engine::SceneObject* Spawn(engine::SceneObject* prefab, engine::Transform* parent);
engine::SceneObject* Spawn(engine::SceneObject* prefab);
void Recycle(engine::SceneObject* instance);
template <class T>
    requires std::is_base_of_v<engine::Component, T>
void Recycle(T* component) {
    RequireManager().Recycle(component);
}
void CleaUpAll(engine::SceneObject* prefab);

} // namespace foundation::ObjectPoolExtensions
