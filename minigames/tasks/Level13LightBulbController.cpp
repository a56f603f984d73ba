/*
 * Prepares the bulb level and ends it some time after the bulb is in place. InitLevel lays the UI
 * marks over their world objects before input goes on, then hands over to the base.
 * PlayLightSwitch starts SwitchOnLater, which waits, swaps the switch objects, shows the glow and
 * reports the win.
 */
#include "minigames/tasks/Level13LightBulbController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/UiLoop.h"
#include "game/input/PlayerSwipeDirection.h"

#include <chrono>

namespace minigames {

namespace {
// Counted from the call to PlayLightSwitch, not from the start of the level.
constexpr auto kBeforeLight = std::chrono::milliseconds(7100);
} // namespace

engine::Task<void> Level13LightBulbController::InitLevel() {
    // The level's canvas follows the screen first, so the marks land on the camera's screen points.
    engine::ui::UiLoop::RefreshCanvases();
    PlaceOver(UILightBulb.TryGet(), lightBulb.TryGet());
    PlaceOver(UIlightSwitch.TryGet(), lightSwitch.TryGet());
    playerInputManager->ChangeCamera(LevelCamera.TryGet());
    SetActivePlayerInput(true);
    swipeSubscription = signalBus->SubscribeScoped<game::PlayerSwipeDirection>([](const game::PlayerSwipeDirection&) {});
    co_await BaseActionGameplayController::InitLevel();
}

// Projects the target's world position through LevelCamera. With no mark, target or camera the
// mark stays where it is.
void Level13LightBulbController::PlaceOver(engine::RectTransform* mark, const engine::Transform* target) const {
    if (mark == nullptr || target == nullptr || !LevelCamera) return;
    mark->SetPosition(LevelCamera->WorldToScreenPoint(target->Position()));
}

engine::Task<void> Level13LightBulbController::DestroyLevel() {
    swipeSubscription = {};
    co_return;
}

// Drops the subscription even if the controller is destroyed without DestroyLevel; after
// DestroyLevel it is already empty.
void Level13LightBulbController::OnDestroy() { swipeSubscription = {}; }

void Level13LightBulbController::PlayLightSwitch() { SwitchOnLater().Forget(); }

engine::Task<void> Level13LightBulbController::SwitchOnLater() {
    // Ties the wait to the controller's life, as nothing awaits this task.
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    co_await engine::Delay(kBeforeLight, life);
    if (onSwitch) onSwitch->SetActive(true);
    if (offSwitch) offSwitch->SetActive(false);
    if (glowBulb) glowBulb->SetActive(true);
    // Comes last, so the light is already on when the win is reported.
    FinishGame(true);
}

ENGINE_REGISTER_TYPE(Level13LightBulbController, "Lumbrix.") {
    engine::content::RegisterComponent<Level13LightBulbController>(module, names)
        .Base<game::BaseActionGameplayController>()
        .Operation("PlayLightSwitch", &Level13LightBulbController::PlayLightSwitch);
    engine::di::Injectable<Level13LightBulbController>();
}

} // namespace minigames
