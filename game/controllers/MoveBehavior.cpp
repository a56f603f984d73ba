/*
 * Starts a position tween from the component's authored settings, and registers the component
 * under its behaviour base.
 */
#include "game/controllers/MoveBehavior.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

namespace game {

// The co_return makes this a coroutine, so callers get a task they can await even though both
// arguments are ignored.
engine::Task<void> MoveBehavior::Execute(engine::SceneObject* /*source*/, std::string /*value*/) { co_return; }

void MoveBehavior::DOMove() {
    auto tween = engine::tween::TweenPosition(GetTransform(), Destination, Duration);
    tween->WithEase(Ease).BindTo(this);
}

ENGINE_REGISTER_TYPE(MoveBehavior, "Lumbrix.") {
    engine::content::RegisterComponent<MoveBehavior>(module, names).Base<BaseBehavior>();
}

} // namespace game
