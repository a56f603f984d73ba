#pragma once

#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/pool/ObjectPoolManager.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// Pooled effects of the main scene, with a random encouragement effect. Registered, called by
// no code of the game.
class VfxManager {
public:
    using Dependencies = engine::di::Deps<foundation::ObjectPoolManager, foundation::IAudioService>;
    VfxManager(std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
               std::shared_ptr<foundation::IAudioService> audioService);

    engine::Task<engine::Ref<engine::SceneObject>> Spawn(std::string key);
    // Not awaited: spawns, places, and recycles after the delay (VfxSpawn.h).
    void SpawnVfx(const std::string& key, const engine::Vector3& position, engine::Transform* parent,
                  float timeDelayToRecycle);
    void SpawnVFXStar(const engine::Vector3& position);
    // A random encouragement at x in {-1, 0}, y in {1, 2, 3}, z = -10, under parent when given;
    // its scale stays.
    void SpawnEncourageVfx(float timeDelayToRecycle, engine::Transform* parent);
    // A random encouragement within half a unit of position.x and one to two units above
    // position.y, at z = -10; its scale stays.
    void SpawnEncourageVfx(const engine::Vector3& position, float timeDelayToRecycle);

    const std::vector<std::string> listEncourageVFX{"vfx_amazing", "vfx_perfect", "vfx_toohot", "vfx_youaregood"};

private:
    // The position is drawn after the spawn, as the effect appears.
    static engine::Task<void> SpawnEncourage(std::shared_ptr<foundation::ObjectPoolManager> pool, std::string key,
                                             bool aroundPosition, engine::Vector3 position,
                                             engine::Ref<engine::Transform> parent, float timeDelayToRecycle);

    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager;
    std::shared_ptr<foundation::IAudioService> audioService;
};

} // namespace game
