/*
 * Raises template events for a press, a release and a release over the target itself. The last
 * also completes the target: onPointUp goes first, then isCompleted is set, then onCompleted.
 */
#include "game/input/PointerHander.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

void PointerHander::OnPointDown(const engine::Vector3& /*position*/) { onPointDown.Invoke(); }

void PointerHander::OnPointRelease(const engine::Vector3& /*position*/) { onPointRelease.Invoke(); }

void PointerHander::OnPointUpSuccess(const engine::Vector3& /*position*/) {
    onPointUp.Invoke();
    OnCompleted();
}

// Nothing here stops a repeat, so each successful tap raises onCompleted again.
void PointerHander::OnCompleted() {
    isCompleted = true;
    onCompleted.Invoke(*this);
}

ENGINE_REGISTER_TYPE(PointerHander, "Lumbrix.") {
    engine::content::RegisterComponent<PointerHander>(module, names)
        .Base<BaseGameTarget>()
        .Interface<IPointer>()
        .Interface<ITouchTarget>();
}

} // namespace game
