/*
 * Turns one touch per call into a signal and a phase callback, and offers subclasses a raycast and
 * a click sound. Execute is the entry point: it stores the camera that FireRaycast later reads, so
 * a cast needs an Execute before it. Signal bus and audio service may both be null, which skips
 * the signal or the sound.
 */
#include "game/input/BaseInputModule.h"

#include "engine/physics/Physics.h"
#include "game/data/ConstantKeys.h"
#include "game/input/PlayerInputSignal.h"

#include <string>

namespace game {

BaseInputModule::BaseInputModule(std::shared_ptr<foundation::SignalBus> signalBus,
                                 std::shared_ptr<foundation::IAudioService> audioService,
                                 const PlayerInputManager& playerInputManager)
    : signalBus(std::move(signalBus)), playerInputManager(playerInputManager), audioService(std::move(audioService)) {}

void BaseInputModule::Execute(engine::Camera& camera, const engine::Touch& touch) {
    mainCam = &camera;
    // Sent for every phase, Stationary included, and before the module's own handler runs.
    if (signalBus != nullptr) signalBus->Fire(PlayerInputSignal{touch.phase, touch.position});
    switch (touch.phase) {
    case engine::TouchPhase::Began: OnBegin(touch.position); break;
    case engine::TouchPhase::Moved: OnMove(touch.position); break;
    case engine::TouchPhase::Stationary: break;
    case engine::TouchPhase::Ended:
    // A cancelled touch ends like a lifted one, so whatever OnBegin started still gets its OnEnd.
    case engine::TouchPhase::Canceled: OnEnd(touch.position); break;
    }
}

int BaseInputModule::FireRaycast(const engine::Vector2& position) {
    const engine::Ray ray = mainCam->ScreenPointToRay({position.x, position.y, 0.0f});
    // Stores 10 hits at most. Only the entries below the returned count belong to this cast, so
    // that count is what TryGetTouchEvent must be given.
    return engine::Physics::RaycastNonAlloc(ray, raycastHitBuffer);
}

void BaseInputModule::PlayClickSound() {
    if (audioService != nullptr) audioService->PlaySound(std::string(StaticAudio::click_button), false, 1.0f, 1.0f, false);
}

} // namespace game
