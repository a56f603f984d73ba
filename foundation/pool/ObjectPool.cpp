/*
 * Keeps two lists for one template, the instances waiting for reuse and those handed out, and
 * moves instances between them. Spawn reuses the most recently recycled one first and instantiates
 * only when no live one is left; Recycle takes it back. Destruction sets a flag and then lets the
 * manager empty both lists.
 */
#include "foundation/pool/ObjectPool.h"

#include "engine/content/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"
#include "foundation/pool/ObjectPoolManager.h"

#include <algorithm>

namespace foundation {

engine::SceneObject* ObjectPool::Spawn(engine::Transform* parent, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) {
    engine::SceneObject* instance = nullptr;
    while (!pooledObjects.empty() && instance == nullptr) {
        instance = pooledObjects.back().TryGet();
        pooledObjects.pop_back();
    }
    if (instance != nullptr) {
        engine::Transform* transform = instance->GetTransform();
        // Applied before SetParent, so these are relative to the parent the instance waited under,
        // normally the pool object.
        transform->SetLocalPosition(position);
        transform->SetLocalRotation(rotation);
        // An earlier user may have rescaled the instance, so the template's scale is restored.
        transform->SetLocalScale(prefab->GetTransform()->LocalScale());
        instance->SetActive(true);
    } else {
        instance = engine::content::Instantiate(*prefab, position, rotation);
    }
    engine::Transform* poolTransform = GetTransform();
    const engine::Ref<engine::Transform> alive(parent);
    instance->GetTransform()->SetParent(alive ? parent : poolTransform, true);
    spawnedObjects.emplace_back(instance);
    return instance;
}

void ObjectPool::Recycle(engine::SceneObject& instance) {
    if (instance.IsDestroyed()) return;
    pooledObjects.emplace_back(&instance);
    std::erase_if(spawnedObjects, [&instance](const engine::Ref<engine::SceneObject>& spawned) {
        return spawned.TryGet() == &instance;
    });
    instance.SetActive(false);
    // While the pool's own object is being destroyed, nothing may be attached to it again.
    if (!isDestroying) instance.GetTransform()->SetParent(GetTransform(), true);
}

void ObjectPool::OnDestroy() {
    // Must precede the manager call, which recycles the spawned instances through Recycle above.
    isDestroying = true;
    if (manager_ != nullptr) manager_->CleanUpDestroyedPool(*this);
}

ENGINE_REGISTER_TYPE(ObjectPool, "Corvale.") {
    module.Class<ObjectPool>(names).Base<engine::Component>().Factory();
}

} // namespace foundation
