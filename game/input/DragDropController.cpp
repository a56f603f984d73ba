/*
 * Gives a group of drag and drop handlers one shared id as this component wakes, so that the Id
 * comparison at the end of a drag can succeed between them.
 */
#include "game/input/DragDropController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "game/input/EngineActionDragTargetView.h"
#include "game/input/EngineActionDropTargetView.h"

namespace game {

void DragDropController::Awake() {
    for (const auto& handler : dragHandlers) {
        if (!handler) continue;
        // The view's own Awake copies DragId into id. With dragDropId 3, a view woken before or
        // after this ends at 3.
        if (auto* view = dynamic_cast<EngineActionDragTargetView*>(handler.Get())) view->DragId = dragDropId;
        handler->SetId(dragDropId);
    }
    for (const auto& handler : dropHandlers) {
        if (!handler) continue;
        if (auto* view = dynamic_cast<EngineActionDropTargetView*>(handler.Get())) view->DropId = dragDropId;
        handler->SetId(dragDropId);
    }
}

ENGINE_REGISTER_TYPE(DragDropController, "Lumbrix.") {
    engine::content::RegisterComponent<DragDropController>(module, names).Base<engine::Component>();
}

} // namespace game
