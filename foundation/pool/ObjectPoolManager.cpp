/*
 * Maps each template to its pool and each handed-out instance back to the pool it came from. Spawn
 * creates a missing pool on demand and records the instance; Recycle needs that record and removes
 * it. The maps are keyed by address, so entries also hold weak references that show when the
 * object behind an address has gone. Templates loaded by key are remembered in both directions,
 * and cleaning up their pool releases the asset. Loading suspends, so the coroutines check the
 * manager's lifespan before touching its members again.
 */
#include "foundation/pool/ObjectPoolManager.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Prototype.h"
#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"
#include "foundation/extensions/ExtensionMethod.h"

namespace foundation {

namespace {

// Returns a reference to the pointer so that callers can assign it. It does not own the manager.
ObjectPoolManager*& CurrentInstance() {
    static ObjectPoolManager* instance = nullptr;
    return instance;
}

// Whether an entry made for an object at this address still names that object: the address of a
// live object is reused only once the earlier object is gone.
bool Names(const std::weak_ptr<engine::Object>& entry) { return !entry.expired(); }

} // namespace

ObjectPoolManager::ObjectPoolManager(std::shared_ptr<IGameAssets> gameAssets) : gameAssets(std::move(gameAssets)) {
    // The parameter of the same name has been moved from, so the member must be tested through
    // this.
    if (!this->gameAssets) throw engine::ArgumentNullException("gameAssets");
    // The manager constructed last becomes the current one.
    CurrentInstance() = this;
}

ObjectPoolManager::~ObjectPoolManager() {
    // Ended first, so that a suspended load throws when it resumes instead of using the destroyed
    // maps.
    lifespan.End();
    for (auto& [prefab, entry] : prefabToObjectPool) {
        // Pools can outlive the manager, and their OnDestroy would otherwise call through a
        // dangling pointer.
        if (ObjectPool* pool = entry.pool.TryGet()) pool->manager_ = nullptr;
    }
    // An older manager going away must not clear a newer one.
    if (CurrentInstance() == this) CurrentInstance() = nullptr;
}

ObjectPoolManager* ObjectPoolManager::Instance() { return CurrentInstance(); }

// Only the global pointer is cleared; the manager itself lives on with its pools.
void ObjectPoolManager::ResetInstance() { CurrentInstance() = nullptr; }

ObjectPool* ObjectPoolManager::GetPool(const engine::SceneObject* prefab) {
    if (prefab == nullptr) return nullptr;
    const auto found = prefabToObjectPool.find(prefab);
    if (found == prefabToObjectPool.end()) return nullptr;
    ObjectPool* pool = found->second.pool.TryGet();
    // Both the template and the pool must still exist. A new template may sit at the address of a
    // destroyed one, and the expired reference keeps it from inheriting the old pool.
    if (!Names(found->second.prefab) || pool == nullptr) {
        prefabToObjectPool.erase(found);
        return nullptr;
    }
    return pool;
}

engine::Transform* ObjectPoolManager::DefaultRoot() {
    if (!defaultRoot) defaultRoot = engine::SceneObject::Create("ObjectPoolManager");
    return defaultRoot->GetTransform();
}

ObjectPool* ObjectPoolManager::CreatePool(engine::SceneObject* prefab, int initialPoolSize, engine::Transform* root) {
    if (prefab == nullptr) return nullptr;
    // For a template that already has a pool, the size and root arguments are ignored.
    if (ObjectPool* existing = GetPool(prefab)) return existing;

    const engine::Ref<engine::Transform> givenRoot(root);
    // A null or already destroyed root falls back to the shared default root.
    engine::Transform* parent = givenRoot ? root : DefaultRoot();
    engine::SceneObject* poolObject = engine::SceneObject::Create("[Pool] " + prefab->Name());
    poolObject->GetTransform()->SetParent(parent, false);
    auto* pool = poolObject->AddComponent<ObjectPool>();
    pool->prefabKey_ = prefab;
    pool->manager_ = this;
    prefabToObjectPool.insert_or_assign(prefab, PoolEntry{prefab->weak_from_this(), engine::Ref<ObjectPool>(pool)});

    // Fills the pool in advance with inactive children; zero or a negative size makes none.
    for (int i = 0; i < initialPoolSize; ++i) {
        engine::SceneObject* instance = engine::content::Instantiate(*prefab, pool->GetTransform());
        instance->SetActive(false);
        pool->pooledObjects.emplace_back(instance);
    }
    // The pool's Spawn reads this reference both to instantiate and to restore the scale, so it
    // must be set before the pool is used.
    pool->prefab = prefab;
    return pool;
}

// Takes the key by value because the coroutine can outlive the caller's string.
engine::Task<engine::Ref<engine::SceneObject>> ObjectPoolManager::LoadPrefab(std::string key) {
    const engine::CancellationToken life = lifespan.Token();
    // A local copy keeps the asset service alive across the suspension, even if the manager goes.
    auto assets = gameAssets;
    const auto handle = assets->LoadAssetAsync<engine::content::Prototype>(key, false, std::string());
    if (handle.IsEmpty()) throw engine::InvalidOperationException("The template '" + key + "' cannot be loaded.");
    const std::shared_ptr<engine::content::Prototype> prototype = co_await handle.Task();
    // Comes before any member access, since the manager may have been destroyed during the wait.
    // The token is a local and stays usable.
    if (life.IsCancellationRequested()) throw engine::ObjectDisposedException("ObjectPoolManager");
    engine::SceneObject* prefab = prototype->Root();
    if (prefab == nullptr) throw engine::InvalidOperationException("The template '" + key + "' has been destroyed.");
    // Overlapping loads of one key all arrive here, and only the first records it. Forget later
    // needs the template-to-key direction to know which asset to release.
    if (!cachedLoadedPrefab.contains(key)) {
        cachedLoadedPrefab.insert_or_assign(key, engine::Ref<engine::SceneObject>(prefab));
        mapPrefabToKey.insert_or_assign(prefab, key);
    }
    co_return engine::Ref<engine::SceneObject>(prefab);
}

engine::Task<engine::Ref<ObjectPool>> ObjectPoolManager::CreatePool(std::string key, int initialPoolSize,
                                                                   engine::Transform* root) {
    const engine::CancellationToken life = lifespan.Token();
    // The root may be destroyed while the template loads; the reference then yields null and the
    // default root is used.
    const engine::Ref<engine::Transform> rootRef(root);
    const engine::Ref<engine::SceneObject> prefab = co_await LoadPrefab(std::move(key));
    if (life.IsCancellationRequested()) throw engine::ObjectDisposedException("ObjectPoolManager");
    co_return engine::Ref<ObjectPool>(CreatePool(prefab.TryGet(), initialPoolSize, rootRef.TryGet()));
}

engine::SceneObject* ObjectPoolManager::Spawn(engine::SceneObject* prefab, engine::Transform* parent,
                                              const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (prefab == nullptr) return nullptr;
    ObjectPool* pool = GetPool(prefab);
    if (pool == nullptr) {
        // The new pool starts with one instance, which the repeated call takes at once, so a first
        // spawn instantiates once. The repetition ends there because GetPool now finds the pool.
        CreatePool(prefab, 1, nullptr);
        return Spawn(prefab, parent, position, rotation);
    }
    engine::SceneObject* instance = pool->Spawn(parent, position, rotation);
    // Overwrites a stale entry left by a destroyed instance that had the same address.
    spawnedObjToObjectPool.insert_or_assign(instance,
                                            SpawnedEntry{instance->weak_from_this(), engine::Ref<ObjectPool>(pool)});
    return instance;
}

engine::SceneObject* ObjectPoolManager::Spawn(engine::SceneObject* prefab) {
    return Spawn(prefab, nullptr, engine::Vector3(), engine::Quaternion::Identity());
}

engine::Task<engine::Ref<engine::SceneObject>> ObjectPoolManager::Spawn(std::string key, engine::Transform* parent,
                                                                        engine::Vector3 position,
                                                                        engine::Quaternion rotation) {
    const engine::CancellationToken life = lifespan.Token();
    const engine::Ref<engine::Transform> parentRef(parent);
    const engine::Ref<engine::SceneObject> prefab = co_await LoadPrefab(std::move(key));
    if (life.IsCancellationRequested()) throw engine::ObjectDisposedException("ObjectPoolManager");
    co_return engine::Ref<engine::SceneObject>(Spawn(prefab.TryGet(), parentRef.TryGet(), position, rotation));
}

engine::Task<engine::Ref<engine::SceneObject>> ObjectPoolManager::Spawn(std::string key, engine::Transform* parent) {
    return Spawn(std::move(key), parent, engine::Vector3(), engine::Quaternion::Identity());
}

engine::Task<engine::Ref<engine::SceneObject>> ObjectPoolManager::Spawn(std::string key) {
    return Spawn(std::move(key), nullptr, engine::Vector3(), engine::Quaternion::Identity());
}

// Accepts only instances recorded by Spawn. The record is erased at the end, so recycling the same
// instance twice throws.
void ObjectPoolManager::Recycle(engine::SceneObject* instance, engine::Transform* parent) {
    if (instance == nullptr) throw engine::ArgumentNullException("instance");
    const auto found = spawnedObjToObjectPool.find(instance);
    if (found == spawnedObjToObjectPool.end() || !Names(found->second.instance)) {
        if (found != spawnedObjToObjectPool.end()) spawnedObjToObjectPool.erase(found);
        throw engine::InvalidOperationException("Can't recycle object " + ExtensionMethod::Path(*instance) +
                                                ", maybe you already recycled it!");
    }
    // If the pool has gone, the instance is only forgotten and is not deactivated.
    if (ObjectPool* pool = found->second.pool.TryGet()) pool->Recycle(*instance);
    const engine::Ref<engine::Transform> parentRef(parent);
    // Comes after the pool has put the instance under its own object, so a given parent has the
    // last word. The instance still counts as pooled.
    if (parentRef && !instance->IsDestroyed()) instance->GetTransform()->SetParent(parent, true);
    spawnedObjToObjectPool.erase(found);
}

void ObjectPoolManager::Recycle(engine::SceneObject* instance) { Recycle(instance, nullptr); }

void ObjectPoolManager::RecycleAll(ObjectPool& pool) {
    if (pool.spawnedObjects.empty()) return;
    // Works on a copy because each Recycle erases from spawnedObjects, which would invalidate the
    // iteration.
    tempList = pool.spawnedObjects;
    for (const auto& spawned : tempList) {
        // One destroyed elsewhere has nothing to give back.
        if (engine::SceneObject* instance = spawned.TryGet()) Recycle(instance, nullptr);
    }
    tempList.clear();
    // Instances destroyed while out were skipped above, so their dead references are removed here.
    std::erase_if(pool.spawnedObjects, [](const engine::Ref<engine::SceneObject>& spawned) { return !spawned; });
}

void ObjectPoolManager::RecycleAll(engine::SceneObject* prefab) {
    if (ObjectPool* pool = GetPool(prefab)) RecycleAll(*pool);
}

// Destroys only the waiting instances; those handed out stay untouched.
void ObjectPoolManager::CleanUpPooled(ObjectPool& pool) {
    for (const auto& pooled : pool.pooledObjects) engine::Object::Destroy(pooled.TryGet());
    pool.pooledObjects.clear();
}

void ObjectPoolManager::CleanUpPooled(engine::SceneObject* prefab) {
    if (ObjectPool* pool = GetPool(prefab)) CleanUpPooled(*pool);
}

// Also drops entries whose pool no longer resolves. A different live pool registered for the same
// template is kept.
void ObjectPoolManager::Forget(const engine::SceneObject* prefab, const ObjectPool* pool) {
    // Entries of instances destroyed while out.
    std::erase_if(spawnedObjToObjectPool,
                  [pool](const auto& entry) { return entry.second.pool.TryGet() == pool || !entry.second.pool; });
    if (const auto found = prefabToObjectPool.find(prefab);
        found != prefabToObjectPool.end() && (found->second.pool.TryGet() == pool || !found->second.pool)) {
        prefabToObjectPool.erase(found);
    }
    // Templates passed in directly have no key, so no asset is released for them.
    if (const auto keyed = mapPrefabToKey.find(prefab); keyed != mapPrefabToKey.end()) {
        // Copied because erasing the entry destroys the string it holds.
        const std::string key = keyed->second;
        mapPrefabToKey.erase(keyed);
        cachedLoadedPrefab.erase(key);
        // Last: releasing destroys the template.
        gameAssets->ReleaseAsset(key);
    }
}

// Recycling comes first so that the handed-out instances join the waiting ones and are destroyed
// with them: three out and two waiting make five destroyed. The template is released only after
// that. The emptied pool object itself remains.
void ObjectPoolManager::CleanUpAll(engine::SceneObject* prefab) {
    ObjectPool* pool = GetPool(prefab);
    if (pool == nullptr) return;
    RecycleAll(*pool);
    CleanUpPooled(*pool);
    Forget(prefab, pool);
    // Forgotten: destroying its object later must not clean up a newer pool of the template.
    pool->manager_ = nullptr;
}

// Called from the pool's OnDestroy. It works from the pool and its stored key rather than through
// GetPool, which finds nothing once the template has gone.
void ObjectPoolManager::CleanUpDestroyedPool(ObjectPool& pool) {
    RecycleAll(pool);
    CleanUpPooled(pool);
    Forget(pool.prefabKey_, &pool);
    pool.manager_ = nullptr;
}

ENGINE_REGISTER_TYPE(ObjectPoolManager, "Corvale.") {
    module.Class<ObjectPoolManager>(names);
    engine::di::Injectable<ObjectPoolManager>();
}

} // namespace foundation
