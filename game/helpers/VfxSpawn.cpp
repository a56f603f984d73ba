/*
 * Runs one pooled effect from spawn to recycling as a single coroutine. Both functions take their
 * arguments by value, the pool as a shared pointer, so a task that nobody awaits keeps what it
 * needs alive through its waits.
 */
#include "game/helpers/VfxSpawn.h"

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"

#include <chrono>

namespace game {

engine::Task<void> SpawnVfx(std::shared_ptr<foundation::ObjectPoolManager> pool, std::string key,
                            engine::Vector3 position, engine::Ref<engine::Transform> parent, float timeDelayToRecycle) {
    auto spawn = pool->Spawn(std::move(key));
    const engine::Ref<engine::SceneObject> effect = co_await spawn;
    // A spawn that yields nothing ends here, with nothing to place or recycle.
    if (!effect) co_return;
    if (parent) effect->GetTransform()->SetParent(parent.Get(), true);
    effect->GetTransform()->SetPosition(position);
    // Comes after parenting, which may rewrite the local scale to keep the world placement.
    effect->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto recycle = RecycleAfter(std::move(pool), effect, timeDelayToRecycle);
    co_await recycle;
}

engine::Task<void> RecycleAfter(std::shared_ptr<foundation::ObjectPoolManager> pool,
                                engine::Ref<engine::SceneObject> effect, float timeDelayToRecycle) {
    co_await engine::Delay(std::chrono::duration<double>(timeDelayToRecycle));
    // The effect may have been destroyed during the wait, for instance along with its parent.
    if (effect) pool->Recycle(effect.Get());
}

} // namespace game
