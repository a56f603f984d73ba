/*
 * Fills powderProgress from drag steps, on top of the base's own drag handling, and starts from
 * zero at each enable.
 */
#include "minigames/tasks/BabyPowder.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

void BabyPowder::OnEnable() { powderProgress = 0.0f; }

void BabyPowder::OnDrag(const engine::Vector3& position) {
    EngineActionDragTargetView::OnDrag(position);
    powderProgress += step;
    // With 0.1 per step and a target of 1.0, the tenth step is the first to invoke.
    if (powderProgress >= powderTarget) dragSucceedAction.Invoke();
}

ENGINE_REGISTER_TYPE(BabyPowder, "Lumbrix.") {
    engine::content::RegisterComponent<BabyPowder>(module, names).Base<game::EngineActionDragTargetView>();
}

} // namespace minigames
