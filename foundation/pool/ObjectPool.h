#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace foundation {

class ObjectPoolManager;

// The pool of one template, on the pool's own scene object ("[Pool] " + the template's name).
// Pooled instances are inactive children of that object; spawned ones are handed out. Made and
// driven by ObjectPoolManager; destroying the pool's object cleans the whole pool up through it.
class ObjectPool : public engine::Component {
public:
    engine::SceneObject* Prefab() const { return prefab.TryGet(); }
    const std::vector<engine::Ref<engine::SceneObject>>& PooledObjects() const { return pooledObjects; }
    const std::vector<engine::Ref<engine::SceneObject>>& SpawnedObjects() const { return spawnedObjects; }
    bool IsDestroying() const { return isDestroying; }

    // Takes the last live pooled instance (dropping destroyed ones on the way) and places it at
    // the local position and rotation, or makes a new instance at that world position and
    // rotation when none is left; then puts it under `parent` (when alive) or the pool object,
    // keeping its world placement.
    engine::SceneObject* Spawn(engine::Transform* parent, const engine::Vector3& position,
                               const engine::Quaternion& rotation);
    // Back to the pool, inactive; nothing for a destroyed instance.
    void Recycle(engine::SceneObject& instance);

protected:
    void OnDestroy() override;

private:
    friend class ObjectPoolManager;

    engine::Ref<engine::SceneObject> prefab;
    std::vector<engine::Ref<engine::SceneObject>> pooledObjects;
    std::vector<engine::Ref<engine::SceneObject>> spawnedObjects;
    bool isDestroying = false;

    // The manager's key for the template (its address), usable after the template is gone.
    const engine::SceneObject* prefabKey_ = nullptr;
    // Cleared by the manager when it goes first.
    ObjectPoolManager* manager_ = nullptr;
};

} // namespace foundation
