/*
 * Completes every behaviour call at once, without touching the source object or the value, and
 * registers the kinds under their common base.
 */
#include "game/controllers/BaseBehavior.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

// The Execute overrides in the derived kinds hide this overload, so call it through a BaseBehavior
// reference or a qualified name.
engine::Task<void> BaseBehavior::Execute() { co_return; }

// The string is a by-value parameter, so the coroutine keeps its own copy.
engine::Task<void> AnimBehavior::Execute(engine::SceneObject* /*source*/, std::string /*value*/) { co_return; }

engine::Task<void> RotateBehavior::Execute(engine::SceneObject* /*source*/, std::string /*value*/) { co_return; }

engine::Task<void> ScaleBehavior::Execute(engine::SceneObject* /*source*/, std::string /*value*/) { co_return; }

ENGINE_REGISTER_TYPE(BaseBehavior, "Lumbrix.") {
    engine::content::RegisterComponent<BaseBehavior>(module, names).Base<engine::Component>();
}

ENGINE_REGISTER_TYPE(AnimBehavior, "Lumbrix.") {
    engine::content::RegisterComponent<AnimBehavior>(module, names).Base<BaseBehavior>();
}

ENGINE_REGISTER_TYPE(RotateBehavior, "Lumbrix.") {
    engine::content::RegisterComponent<RotateBehavior>(module, names).Base<BaseBehavior>();
}

ENGINE_REGISTER_TYPE(ScaleBehavior, "Lumbrix.") {
    engine::content::RegisterComponent<ScaleBehavior>(module, names).Base<BaseBehavior>();
}

} // namespace game
