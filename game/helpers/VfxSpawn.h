#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "foundation/pool/ObjectPoolManager.h"

#include <memory>
#include <string>

namespace game {

// The one spawn-and-recycle routine of pooled effects (the game's and the decor's): takes an
// instance of the asset `key` from the pool, parents it to `parent` when given (keeping its
// world placement), places it at `position` with a local scale of 0.5 on every axis, waits
// timeDelayToRecycle seconds of scaled time and gives it back to the pool when it still exists.
engine::Task<void> SpawnVfx(std::shared_ptr<foundation::ObjectPoolManager> pool, std::string key,
                            engine::Vector3 position, engine::Ref<engine::Transform> parent, float timeDelayToRecycle);
// Its last step: the wait, then the effect back to the pool when it still exists.
engine::Task<void> RecycleAfter(std::shared_ptr<foundation::ObjectPoolManager> pool,
                                engine::Ref<engine::SceneObject> effect, float timeDelayToRecycle);

} // namespace game
