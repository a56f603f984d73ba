/*
 * Turns finished swipes into vacuum moves and wins the level when the floor is clean. OnSwipe
 * casts a ray from the vacuum, picks a stop point short of the wall and starts MoveTo, which
 * slides there, pauses and calls CheckFinishGame. isMoving spans the slide and canVacuumRoach
 * opens the play; OnSwipe does nothing unless both allow it.
 */
#include "minigames/tasks/Level14CleanFloorController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "minigames/tasks/TaskTags.h"

#include <algorithm>
#include <chrono>

namespace minigames {

namespace {
// Closer than this to its stop point the vacuum stays put.
constexpr float kStopTolerance = 0.1f;
// Pause between the end of a slide and the check for remaining dirt.
constexpr auto kBeforeCheck = std::chrono::milliseconds(500);
} // namespace

engine::Task<void> Level14CleanFloorController::InitLevel() {
    canVacuumRoach = false;
    SetActivePlayerInput(true);
    swipeSubscription = signalBus->SubscribeScoped<game::PlayerSwipeDirection>(
        [self = engine::Ref<Level14CleanFloorController>(this)](const game::PlayerSwipeDirection& swipe) {
            // The handler holds a Ref, not a bare this, so a swipe that outlives the controller is
            // dropped.
            if (self) self->OnSwipe(swipe);
        });
    co_await BaseGameplayController::InitLevel();
}

void Level14CleanFloorController::OnSwipe(const game::PlayerSwipeDirection& swipe) {
    // A swipe made during a slide is dropped, not queued.
    if (isMoving || !canVacuumRoach || !swipe.isEndSwipe || !vacuum) return;
    const engine::Vector3 direction = swipe.Direction;
    const engine::Vector3 from = vacuum->Position();
    const int count = engine::Physics::RaycastNonAlloc(engine::Ray(from, direction), raycastHitBuffer);
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = raycastHitBuffer[static_cast<std::size_t>(i)];
        const engine::SceneObject* object = hit.gameObject();
        // Hits without an object or the Map tag don't stop the vacuum, so the ray looks past them.
        if (object == nullptr || !HasTag(*object, game::StaticEnum::ETag::Map)) continue;
        // Subtracting along the direction backs off from either side: with an offset of 0.5, a hit
        // at x = 4 going right gives 3.5, and one at x = -4 going left gives -3.5. Height comes
        // from the hit itself.
        const engine::Vector3 target(hit.point.x - direction.x * offsetValue.x, hit.point.y,
                                     hit.point.z - direction.z * offsetValue.z);
        const float distance = engine::Vector3::Distance(from, target);
        // Leaving here also keeps LookRotation from getting a near-zero vector.
        if (distance < kStopTolerance) return;
        vacuum->SetRotation(engine::Quaternion::LookRotation(target - from));
        isMoving = true;
        audioService->PlaySound("SFX_Sucker", false, 1.0f, 1.0f);
        // Dividing by speed keeps the pace constant: 6 units at speed 3 take 2 seconds.
        MoveTo(target, distance / speed).Forget();
        return;
    }
}

engine::Task<void> Level14CleanFloorController::MoveTo(engine::Vector3 target, float seconds) {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    auto move = engine::tween::TweenPosition(vacuum.Get(), target, seconds);
    move->WithEase(engine::tween::Ease::Linear);
    co_await move->Await();
    // The token is a local, so it can be tested even if the controller went during the slide;
    // members must not be touched before this.
    if (life.IsCancellationRequested()) co_return;
    // Cleared before the pause, so the next swipe needn't wait for the check.
    isMoving = false;
    co_await engine::Delay(kBeforeCheck, life);
    CheckFinishGame();
}

void Level14CleanFloorController::CheckFinishGame() {
    // A piece whose Ref is empty counts as clean, and so does an empty list.
    const bool clean = std::none_of(listDirtyFloor.begin(), listDirtyFloor.end(),
                                    [](const engine::Ref<engine::SceneObject>& piece) { return piece && piece->ActiveSelf(); });
    if (!clean) return;
    audioService->StopAllSound();
    SetActivePlayerInput(false);
    WinLevel().Forget();
}

engine::Task<void> Level14CleanFloorController::EndLevel() {
    if (vfxCleanFloor) vfxCleanFloor->SetActive(true);
    co_return;
}

engine::Task<void> Level14CleanFloorController::DestroyLevel() {
    swipeSubscription = {};
    co_return;
}

ENGINE_REGISTER_TYPE(Level14CleanFloorController, "Lumbrix.") {
    engine::content::RegisterComponent<Level14CleanFloorController>(module, names)
        .Base<game::BaseGameplayController>()
        .Operation("CanVacuumRoach", &Level14CleanFloorController::SetCanVacuumRoach)
        .Operation("CheckFinishGame", &Level14CleanFloorController::CheckFinishGame);
    engine::di::Injectable<Level14CleanFloorController>();
}

} // namespace minigames
