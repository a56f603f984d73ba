/*
 * Keeps the position a drag target has when it wakes and puts it back there at the end of each
 * drag, matched or not.
 */
#include "game/input/DragcanResetView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

namespace game {

void DragcanResetView::Awake() {
    EngineActionDragTargetView::Awake();
    lastPosition = GetTransform()->Position();
}

void DragcanResetView::OnEndDrag(const engine::Vector3& position) {
    // The base raises endDragAction before the object is moved back.
    EngineActionDragTargetView::OnEndDrag(position);
    GetTransform()->SetPosition(lastPosition);
}

ENGINE_REGISTER_TYPE(DragcanResetView, "Lumbrix.") {
    engine::content::RegisterComponent<DragcanResetView>(module, names).Base<EngineActionDragTargetView>();
}

} // namespace game
