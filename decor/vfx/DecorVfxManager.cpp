/*
 * Plays short-lived effects from the object pool. SpawnVfx starts a task and returns at once; the
 * task waits for an instance, places it, waits out its time and hands it back. Spawn only fetches
 * an instance, and its caller has to see to the recycling.
 */
#include "decor/vfx/DecorVfxManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/pool/ObjectPoolManager.h"

#include <chrono>
#include <utility>

namespace decor {

namespace {

// The pool is held, not the manager: a scene's services may go while an effect plays.
engine::Task<void> PlayVfx(std::shared_ptr<foundation::ObjectPoolManager> pool, std::string key, engine::Vector3 position,
                           engine::Ref<engine::Transform> parent, bool parented, float timeDelayToRecycle) {
    const engine::Ref<engine::SceneObject> instance = co_await pool->Spawn(std::move(key));
    if (!instance) co_return;
    // The parent may go while the spawn is awaited; the effect then plays without one.
    if (parented && parent) instance->GetTransform()->SetParent(parent.Get(), true);
    // Set after parenting, so the position holds in the world whatever the parent's placement.
    instance->GetTransform()->SetPosition(position);
    instance->GetTransform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    co_await engine::Delay(std::chrono::duration<double>(timeDelayToRecycle));
    // Tested again, since the instance may have been destroyed during the delay.
    if (instance) pool->Recycle(instance.Get());
}

} // namespace

DecorVfxManager::DecorVfxManager(std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager)
    : objectPoolManager(std::move(objectPoolManager)) {}

engine::Task<engine::Ref<engine::SceneObject>> DecorVfxManager::Spawn(std::string key) {
    const auto pool = objectPoolManager;
    co_return co_await pool->Spawn(std::move(key));
}

void DecorVfxManager::SpawnVfx(const std::string& key, engine::Vector3 position, engine::Transform* parent,
                               float timeDelayToRecycle) {
    PlayVfx(objectPoolManager, key, position, engine::Ref<engine::Transform>(parent), parent != nullptr, timeDelayToRecycle)
        .Forget();
}

ENGINE_REGISTER_TYPE(DecorVfxManager, "Lumbrix.Decor.") { module.Class<DecorVfxManager>(names); }

} // namespace decor
