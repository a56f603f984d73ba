#pragma once

#include "engine/content/PersistentEvent.h"
#include "engine/events/Action.h"
#include "game/input/DragHandler.h"

namespace game {

// A drag target whose every touch call raises a template event. Template events take no
// position; code that needs the dragged point listens on dragListeners (AddDragAction).
class EngineActionDragTargetView : public DragHandler {
public:
    void Inject(std::shared_ptr<foundation::IDependencyContainer> container) override;
    void OnBeginDrag(const engine::Vector3& position) override;
    void OnDrag(const engine::Vector3& position) override;
    void OnEndDrag(const engine::Vector3& position) override;
    void DragSucceed() override;
    void DragFailed() override;
    void OnCompleted() override;
    // Lets the DragToPosition on this object follow the drag.
    void AddDragAction();

    engine::content::PersistentEvent beginDragAction;
    engine::content::PersistentEvent dragAction;
    engine::content::PersistentEvent endDragAction;
    engine::content::PersistentEvent dragSucceedAction;
    engine::content::PersistentEvent dragFailedAction;
    int DragId = 0;
    // Called with the dragged point after dragAction.
    engine::Action<engine::Vector3> dragListeners;

protected:
    // Id = DragId.
    void Awake() override;

    BOOST_DESCRIBE_CLASS(EngineActionDragTargetView, (DragHandler),
                         (beginDragAction, dragAction, endDragAction, dragSucceedAction, dragFailedAction, DragId), (), ())
};

} // namespace game
