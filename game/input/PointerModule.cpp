/*
 * Turns a press and a lift into a tap. The press caches the target it hits and gives it the hit's
 * hash as its Id; the lift casts again and succeeds only when the new hash equals that Id.
 */
#include "game/input/PointerModule.h"

#include "game/helpers/ExtensionMethods.h"
#include "game/input/PlayerInputManager.h"

namespace game {

void PointerModule::OnBegin(const engine::Vector2& position) {
    const int count = FireRaycast(position);
    IPointer* target = nullptr;
    engine::SceneObject* object = nullptr;
    int hash = -1;
    if (!TryGetTouchEvent(count, target, object, hash)) {
        cachePointer = nullptr;
        return;
    }
    if (playerInputManager.CanPlayClickSound()) PlayClickSound();
    cachePointer = target;
    target->SetId(hash);
    target->OnPointDown({position.x, position.y, 0.0f});
}

void PointerModule::OnMove(const engine::Vector2& /*position*/) {}

void PointerModule::OnEnd(const engine::Vector2& position) {
    const engine::Vector2 world = ExtensionMethods::ToWorldPosition(position);
    const engine::Vector3 point{world.x, world.y, 0.0f};
    // Cast before OnPointRelease, so the ray meets the scene as it was before the release handlers
    // ran.
    const int count = FireRaycast(position);
    if (!cachePointer) return;
    IPointer* pressed = cachePointer.Get();
    pressed->OnPointRelease(point);
    IPointer* target = nullptr;
    engine::SceneObject* object = nullptr;
    int hash = -1;
    // OnPointRelease may have destroyed the target, so cachePointer is tested before Id is read.
    // Pressed at hash 7 and lifted over hash 9, it gets the release but no success.
    if (TryGetTouchEvent(count, target, object, hash) && cachePointer && pressed->Id() == hash) {
        pressed->OnPointUpSuccess(point);
        cachePointer = nullptr;
    }
}

} // namespace game
