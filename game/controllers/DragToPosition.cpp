/*
 * Moves an object to points handed to it while holding each locked axis at its present coordinate,
 * and can put it back at one remembered position. Awake may take that position, SavePosition
 * overwrites it, and ResetPosition reads it without clearing it, so repeated resets land on the
 * same point.
 */
#include "game/controllers/DragToPosition.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

namespace game {

void DragToPosition::Awake() {
    if (saveFirstPosWhenAwake) SavePosition();
}

void DragToPosition::SavePosition() { lastPosition = GetTransform()->Position(); }

void DragToPosition::Drag(const engine::Vector3& position) {
    const engine::Vector3 current = GetTransform()->Position();
    // With only lockY set, an object at (1, 2, 3) dragged to (5, 6, 7) goes to (5, 2, 7).
    const engine::Vector3 target{lockX ? current.x : position.x, lockY ? current.y : position.y,
                                 lockZ ? current.z : position.z};
    GetTransform()->SetPosition(target);
    engine::Log::Info(engine::Format("Begin drag to: ({0:F2}, {1:F2}, {2:F2})", target.x, target.y, target.z));
}

void DragToPosition::ResetPosition() { GetTransform()->SetPosition(lastPosition); }

void DragToPosition::ActiveGrativy(bool status) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->useGravity = status;
}

ENGINE_REGISTER_TYPE(DragToPosition, "Lumbrix.") {
    engine::content::RegisterComponent<DragToPosition>(module, names)
        .Base<engine::Component>()
        .Operation("SavePosition", &DragToPosition::SavePosition)
        .Operation("ResetPosition", &DragToPosition::ResetPosition)
        .Operation("ActiveGrativy", &DragToPosition::ActiveGrativy);
}

} // namespace game
