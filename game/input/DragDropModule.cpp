/*
 * Turns one touch into a drag: the press finds an IDrag by ray cast, moves feed it world points,
 * and the lift looks for an IDrop with an equal Id. dragCache carries the target between these
 * calls, and distance, fixed at the press, gives the depth of each move. With nothing cached,
 * moves and lifts do nothing.
 */
#include "game/input/DragDropModule.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/input/IDrop.h"

namespace game {

namespace {

engine::Vector3 WorldAtDepthZero(const engine::Vector2& position) {
    const engine::Vector2 world = ExtensionMethods::ToWorldPosition(position);
    return {world.x, world.y, 0.0f};
}

} // namespace

void DragDropModule::OnBegin(const engine::Vector2& position) {
    engine::Log::Info(engine::Format("Mouse pos: ({0:F2}, {1:F2})", position.x, position.y));
    const int count = FireRaycast(position);
    IDrag* target = nullptr;
    engine::SceneObject* object = nullptr;
    int hash = -1;
    if (!TryGetTouchEvent(count, target, object, hash)) {
        dragCache = nullptr;
        return;
    }
    PlayClickSound();
    dragCache = target;
    distance = engine::Vector3::Distance(mainCam->GetTransform()->Position(), object->GetTransform()->Position());
    touchPosition = {position.x, position.y, distance};
    target->OnBeginDrag(WorldAtDepthZero(position));
}

void DragDropModule::OnMove(const engine::Vector2& position) {
    if (!dragCache) return;
    const engine::Vector3 point = mainCam->ScreenToWorldPoint({position.x, position.y, distance});
    dragCache->OnDrag(point);
}

void DragDropModule::OnEnd(const engine::Vector2& position) {
    if (!dragCache) {
        dragCache = nullptr;
        return;
    }
    IDrag* dragged = dragCache.Get();
    const engine::Vector3 point = WorldAtDepthZero(position);
    dragged->OnEndDrag(point);
    // Cast after OnEndDrag, so a target that springs back there, as DragcanResetView does, has
    // already been moved when the drop is sought.
    const int count = FireRaycast(position);
    IDrop* drop = nullptr;
    engine::SceneObject* object = nullptr;
    int hash = -1;
    if (TryGetTouchEvent(count, drop, object, hash)) {
        if (drop->Id() == dragged->Id()) {
            drop->OnDrop(point);
            // The drop's own actions may have destroyed the dragged object, so the Ref is asked
            // again before DragSucceed goes through the raw pointer.
            if (dragCache) dragged->DragSucceed();
        }
    } else if (dragCache) {
        dragged->DragFailed();
    }
    dragCache = nullptr;
}

} // namespace game
