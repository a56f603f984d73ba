/*
 * Lets level content fire a list of events through a registered operation, and lets code start a
 * position tween whose completion handler signals OnFinish.
 */
#include "game/controllers/BaseActionBehavior.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

namespace game {

void BaseActionBehavior::Execute() {
    // An empty Actions makes this a no-op, and OnFinish is not raised here.
    for (const auto& action : Actions) action.Invoke();
}

void BaseActionBehavior::MoveTo(const engine::Vector3& position, float time, engine::tween::Ease ease) {
    auto tween = engine::tween::TweenPosition(GetTransform(), position, time);
    tween->WithEase(ease).BindTo(this);
    // The tween dies with this component, so the handler never outlives it.
    tween->OnComplete += [this] { OnFinish.Invoke(); };
}

ENGINE_REGISTER_TYPE(BaseActionBehavior, "Lumbrix.") {
    engine::content::RegisterComponent<BaseActionBehavior>(module, names)
        .Base<engine::Component>()
        .Operation("Execute", &BaseActionBehavior::Execute);
}

} // namespace game
