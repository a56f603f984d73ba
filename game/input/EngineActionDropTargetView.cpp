/*
 * Answers a drop by raising onDropAction and then marking the target completed. Its id comes from
 * DropId when it wakes, and that id is what a drag is matched against.
 */
#include "game/input/EngineActionDropTargetView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

void EngineActionDropTargetView::Awake() { id = DropId; }

void EngineActionDropTargetView::Inject(std::shared_ptr<foundation::IDependencyContainer> /*container*/) {}

void EngineActionDropTargetView::OnDrop(const engine::Vector3& /*position*/) {
    // The event goes first, so at the first drop its calls run before isCompleted is set;
    // DragSucceed on the drag side does the reverse.
    onDropAction.Invoke();
    isCompleted = true;
    OnCompleted();
}

void EngineActionDropTargetView::OnCompleted() {}

void EngineActionDropTargetView::PlaySound(const std::string& /*soundKey*/) {}

ENGINE_REGISTER_TYPE(EngineActionDropTargetView, "Lumbrix.") {
    engine::content::RegisterComponent<EngineActionDropTargetView>(module, names)
        .Base<DropHandler>()
        .Operation("PlaySound", &EngineActionDropTargetView::PlaySound);
}

} // namespace game
