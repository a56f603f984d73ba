#pragma once

#include "engine/di/Deps.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/pool/ObjectPool.h"

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {
class Object;
class SceneObject;
class Transform;
} // namespace engine

namespace foundation {

// One pool per template: hands instances out (Spawn), takes them back (Recycle) and destroys them
// on request. Templates come as scene objects or by asset key, loaded through IGameAssets (as
// engine::content::Prototype) and released when their pool is cleaned up. Templates and instances
// are known by address; each entry also remembers its object weakly, so an entry left by an
// object that is gone never answers for a new object at the same address. Main thread only.
class ObjectPoolManager {
public:
    using Dependencies = engine::di::Deps<IGameAssets>;
    explicit ObjectPoolManager(std::shared_ptr<IGameAssets> gameAssets);
    ~ObjectPoolManager();
    ObjectPoolManager(const ObjectPoolManager&) = delete;
    ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

    // The manager whose constructor ran last; null before any, or once it is gone.
    static ObjectPoolManager* Instance();
    static void ResetInstance();

    // The template's pool, made with initialPoolSize inactive instances under root (else under
    // the "ObjectPoolManager" object) when it has none. An existing pool is returned as it is.
    // Null template: null.
    ObjectPool* CreatePool(engine::SceneObject* prefab, int initialPoolSize, engine::Transform* root);
    engine::Task<engine::Ref<ObjectPool>> CreatePool(std::string key, int initialPoolSize, engine::Transform* root);

    // An active instance; a template without pool gets a pool of one first. Null template: null.
    engine::SceneObject* Spawn(engine::SceneObject* prefab, engine::Transform* parent,
                               const engine::Vector3& position, const engine::Quaternion& rotation);
    engine::SceneObject* Spawn(engine::SceneObject* prefab);
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    T* Spawn(T* prefab, engine::Transform* parent = nullptr) {
        if (prefab == nullptr) return nullptr;
        engine::SceneObject* instance =
            Spawn(prefab->GetSceneObject(), parent, engine::Vector3(), engine::Quaternion::Identity());
        return instance != nullptr ? instance->GetComponent<T>() : nullptr;
    }
    engine::Task<engine::Ref<engine::SceneObject>> Spawn(std::string key, engine::Transform* parent,
                                                         engine::Vector3 position, engine::Quaternion rotation);
    engine::Task<engine::Ref<engine::SceneObject>> Spawn(std::string key, engine::Transform* parent);
    engine::Task<engine::Ref<engine::SceneObject>> Spawn(std::string key);
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    engine::Task<engine::Ref<T>> Spawn(std::string key) {
        const engine::Ref<engine::SceneObject> instance = co_await Spawn(std::move(key));
        co_return engine::Ref<T>(instance ? instance->GetComponent<T>() : nullptr);
    }

    // Returns a spawned instance to its pool, then puts it under parent when one is given and
    // alive. An instance that is not out (recycled already, or never spawned here) is an
    // InvalidOperationException, "Can't recycle object <path>, maybe you already recycled it!".
    void Recycle(engine::SceneObject* instance, engine::Transform* parent);
    void Recycle(engine::SceneObject* instance);
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    void Recycle(T* component) {
        Recycle(component != nullptr ? component->GetSceneObject() : nullptr);
    }

    // Recycles every instance of the template that is out.
    void RecycleAll(engine::SceneObject* prefab);
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    void RecycleAll(T* prefab) {
        RecycleAll(prefab != nullptr ? prefab->GetSceneObject() : nullptr);
    }
    // Destroys the template's pooled (inactive) instances.
    void CleanUpPooled(engine::SceneObject* prefab);
    // RecycleAll, CleanUpPooled, then releases a template loaded by key and forgets the pool. The
    // pool's object stays.
    void CleanUpAll(engine::SceneObject* prefab);

    // The template's pool; null when it has none.
    ObjectPool* GetPool(const engine::SceneObject* prefab);

private:
    friend class ObjectPool;

    struct PoolEntry {
        std::weak_ptr<engine::Object> prefab;
        engine::Ref<ObjectPool> pool;
    };
    struct SpawnedEntry {
        std::weak_ptr<engine::Object> instance;
        engine::Ref<ObjectPool> pool;
    };

    engine::Task<engine::Ref<engine::SceneObject>> LoadPrefab(std::string key);
    void RecycleAll(ObjectPool& pool);
    void CleanUpPooled(ObjectPool& pool);
    // Forgets the template's key (releasing its asset) and its pool.
    void Forget(const engine::SceneObject* prefab, const ObjectPool* pool);
    // The pool object is being destroyed (its scene is going, for example).
    void CleanUpDestroyedPool(ObjectPool& pool);
    engine::Transform* DefaultRoot();

    std::shared_ptr<IGameAssets> gameAssets;
    std::unordered_map<const engine::SceneObject*, PoolEntry> prefabToObjectPool;
    std::unordered_map<const engine::SceneObject*, SpawnedEntry> spawnedObjToObjectPool;
    std::unordered_map<std::string, engine::Ref<engine::SceneObject>> cachedLoadedPrefab;
    std::unordered_map<const engine::SceneObject*, std::string> mapPrefabToKey;
    std::vector<engine::Ref<engine::SceneObject>> tempList;
    engine::Ref<engine::SceneObject> defaultRoot;
    // Loads by key check it when they resume, so a manager gone meanwhile is not touched.
    engine::Lifespan lifespan;
};

} // namespace foundation
