/*
 * Gives code without an injected manager the same pool operations, by looking up the current
 * manager on each call and passing the arguments on. No manager is cached here, so a replaced one
 * is picked up at the next call.
 */
#include "foundation/pool/ObjectPoolExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace foundation::ObjectPoolExtensions {

// Turns a null instance into an exception, so the forwarders can use the result without a check of
// their own.
ObjectPoolManager& RequireManager() {
    ObjectPoolManager* manager = ObjectPoolManager::Instance();
    if (manager == nullptr) throw engine::InvalidOperationException("No ObjectPoolManager has been created.");
    return *manager;
}

ObjectPool* CreatePool(engine::SceneObject* prefab, int initialPoolSize, engine::Transform* root) {
    return RequireManager().CreatePool(prefab, initialPoolSize, root);
}

engine::SceneObject* Spawn(engine::SceneObject* prefab, engine::Transform* parent) {
    return RequireManager().Spawn(prefab, parent, engine::Vector3(), engine::Quaternion::Identity());
}

engine::SceneObject* Spawn(engine::SceneObject* prefab) { return RequireManager().Spawn(prefab); }

void Recycle(engine::SceneObject* instance) { RequireManager().Recycle(instance); }

void CleaUpAll(engine::SceneObject* prefab) { RequireManager().CleanUpAll(prefab); }

} // namespace foundation::ObjectPoolExtensions
