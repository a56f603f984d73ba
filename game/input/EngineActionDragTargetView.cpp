/*
 * Turns the calls of a drag into template events: begin, each move, end, then success or failure.
 * A move also reaches dragListeners with its world point, which is how a DragToPosition on the
 * same object follows once AddDragAction has run. Success marks the target completed; failure
 * leaves isCompleted as it was.
 */
#include "game/input/EngineActionDragTargetView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "game/controllers/DragToPosition.h"

namespace game {

void EngineActionDragTargetView::Awake() { id = DragId; }

void EngineActionDragTargetView::Inject(std::shared_ptr<foundation::IDependencyContainer> /*container*/) {}

void EngineActionDragTargetView::OnBeginDrag(const engine::Vector3& /*position*/) { beginDragAction.Invoke(); }

void EngineActionDragTargetView::OnDrag(const engine::Vector3& position) {
    dragAction.Invoke();
    dragListeners(position);
}

void EngineActionDragTargetView::OnEndDrag(const engine::Vector3& /*position*/) { endDragAction.Invoke(); }

void EngineActionDragTargetView::DragSucceed() {
    // Set before the event, so calls bound to dragSucceedAction already find the target completed.
    isCompleted = true;
    OnCompleted();
    dragSucceedAction.Invoke();
}

void EngineActionDragTargetView::DragFailed() { dragFailedAction.Invoke(); }

void EngineActionDragTargetView::OnCompleted() {}

void EngineActionDragTargetView::AddDragAction() {
    DragToPosition* mover = GetComponent<DragToPosition>();
    if (mover == nullptr) return;
    // The listener keeps a Ref and tests it at each move, so a mover destroyed later is passed
    // over.
    const engine::Ref<DragToPosition> target(mover);
    dragListeners.Add([target](engine::Vector3 position) {
        if (target) target->Drag(position);
    });
}

ENGINE_REGISTER_TYPE(EngineActionDragTargetView, "Lumbrix.") {
    engine::content::RegisterComponent<EngineActionDragTargetView>(module, names)
        .Base<DragHandler>()
        .Operation("AddDragAction", &EngineActionDragTargetView::AddDragAction);
}

} // namespace game
