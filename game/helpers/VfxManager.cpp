/*
 * Spawns effects from the object pool and, apart from the plain Spawn, gives them back after a
 * delay. The void methods start a task and return at once, so the effect appears later and the
 * caller gets no handle to it. Fixed effects go through the free SpawnVfx routine, encouragements
 * through SpawnEncourage, and both end in RecycleAfter.
 */
#include "game/helpers/VfxManager.h"

#include "engine/core/Random.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/extensions/ListExtension.h"
#include "game/helpers/VfxSpawn.h"

namespace game {

VfxManager::VfxManager(std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                       std::shared_ptr<foundation::IAudioService> audioService)
    : objectPoolManager(std::move(objectPoolManager)), audioService(std::move(audioService)) {}

// No recycling is scheduled here: whoever awaits the effect has to give it back to the pool.
engine::Task<engine::Ref<engine::SceneObject>> VfxManager::Spawn(std::string key) {
    auto spawn = objectPoolManager->Spawn(std::move(key));
    co_return co_await spawn;
}

void VfxManager::SpawnVfx(const std::string& key, const engine::Vector3& position, engine::Transform* parent,
                          float timeDelayToRecycle) {
    // The game:: prefix is needed, since inside the class the plain name finds the member
    // functions and hides the free one.
    game::SpawnVfx(objectPoolManager, key, position, engine::Ref<engine::Transform>(parent), timeDelayToRecycle).Forget();
}

void VfxManager::SpawnVFXStar(const engine::Vector3& position) { SpawnVfx("EquipItemVfx", position, nullptr, 1.0f); }

void VfxManager::SpawnEncourageVfx(float timeDelayToRecycle, engine::Transform* parent) {
    // The key is picked before the task starts. The empty position is a filler that SpawnEncourage
    // does not read when aroundPosition is false.
    SpawnEncourage(objectPoolManager, foundation::ListExtension::PickRandom(listEncourageVFX), false, {},
                   engine::Ref<engine::Transform>(parent), timeDelayToRecycle)
        .Forget();
}

void VfxManager::SpawnEncourageVfx(const engine::Vector3& position, float timeDelayToRecycle) {
    SpawnEncourage(objectPoolManager, foundation::ListExtension::PickRandom(listEncourageVFX), true, position, nullptr,
                   timeDelayToRecycle)
        .Forget();
}

// Static, with every argument taken by value: the task outlives the call that started it, and this
// way it needs neither the manager nor the caller's position to stay alive.
engine::Task<void> VfxManager::SpawnEncourage(std::shared_ptr<foundation::ObjectPoolManager> pool, std::string key,
                                              bool aroundPosition, engine::Vector3 position,
                                              engine::Ref<engine::Transform> parent, float timeDelayToRecycle) {
    auto spawn = pool->Spawn(std::move(key));
    const engine::Ref<engine::SceneObject> effect = co_await spawn;
    if (!effect) co_return;
    engine::Random& random = engine::Random::Shared();
    engine::Vector3 placed;
    if (aroundPosition) {
        // Float bounds: a position of (2, 3) gives x from 1.5 to 2.5 and y from 4 to 5.
        const float x = random.Range(position.x - 0.5f, position.x + 0.5f);
        const float y = random.Range(position.y + 1.0f, position.y + 2.0f);
        placed = {x, y, -10.0f};
    } else {
        // Integer bounds leave out the upper end, so x is -1 or 0 and never 1.
        const int x = random.Range(-1, 1);
        const int y = random.Range(1, 4);
        // The parent is tested after the spawn because it may have been destroyed meanwhile; the
        // effect then stays where the pool put it in the hierarchy.
        if (parent) effect->GetTransform()->SetParent(parent.Get(), true);
        placed = {static_cast<float>(x), static_cast<float>(y), -10.0f};
    }
    // Set after parenting and as a world position, so the drawn numbers are not relative to the
    // parent.
    effect->GetTransform()->SetPosition(placed);
    auto recycle = RecycleAfter(std::move(pool), effect, timeDelayToRecycle);
    co_await recycle;
}

ENGINE_REGISTER_TYPE(VfxManager, "Lumbrix.") {
    module.Class<VfxManager>(names);
    engine::di::Injectable<VfxManager>();
}

} // namespace game
