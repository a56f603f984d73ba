/*
 * Switches touch input on or off around a level and decides when its targets are done. InitLevel
 * prepares input and camera before the base sets up the models. After that, each completion report
 * rechecks the whole target list, whichever target it names.
 */
#include "game/controllers/BaseActionGameplayController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace game {

engine::Task<void> BaseActionGameplayController::InitLevel() {
    playerInputManager->SetActive(activePlayerInputAtStart);
    // The base changes the camera again only when LevelCamera is set, so this call is what passes
    // on an absent one.
    playerInputManager->ChangeCamera(LevelCamera.TryGet());
    auto init = BaseGameplayController::InitLevel();
    co_await init;
}

void BaseActionGameplayController::OnTargetCompleted(BaseGameTarget* /*target*/) {
    if (AllTargetsCompleted()) allTargetCompleted.Invoke();
}

bool BaseActionGameplayController::AllTargetsCompleted() const {
    // With three targets and two complete this is false; an empty list counts as complete, while
    // an empty reference in it does not.
    return std::all_of(listGameTarget.begin(), listGameTarget.end(),
                       [](const engine::Ref<BaseGameTarget>& target) { return target && target->IsCompleted(); });
}

void BaseActionGameplayController::SetActiveInput(bool status) { playerInputManager->SetActive(status); }

void BaseActionGameplayController::Dispose() { playerInputManager->SetActive(false); }

ENGINE_REGISTER_TYPE(BaseActionGameplayController, "Lumbrix.") {
    engine::content::RegisterComponent<BaseActionGameplayController>(module, names)
        .Base<BaseGameplayController>()
        .Operation("OnTargetCompleted", &BaseActionGameplayController::OnTargetCompleted)
        .Operation("SetActiveInput", &BaseActionGameplayController::SetActiveInput)
        .Operation("Dispose", &BaseActionGameplayController::Dispose);
    engine::di::Injectable<BaseActionGameplayController>();
}

} // namespace game
