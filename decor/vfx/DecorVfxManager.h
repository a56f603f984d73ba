#pragma once

#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
namespace foundation {
class ObjectPoolManager;
}

namespace decor {

// The decor mode's pooled effects, at half scale, back in the pool after their time.
class DecorVfxManager {
public:
    using Dependencies = engine::di::Deps<foundation::ObjectPoolManager>;
    explicit DecorVfxManager(std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager);

    // An instance of the asset `key` from the pool.
    engine::Task<engine::Ref<engine::SceneObject>> Spawn(std::string key);
    // Runs on by itself: the instance at `position` (under `parent`, when given, keeping its world
    // placement), recycled after timeDelayToRecycle seconds of game time unless it is gone by then.
    void SpawnVfx(const std::string& key, engine::Vector3 position, engine::Transform* parent, float timeDelayToRecycle);

private:
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager;
};

} // namespace decor
