/*
 * Closes the level's input once its targets are done and delays the win. OnTargetCompleted does
 * not call WinLevel itself; it only raises allTargetCompleted. Pop and SetTutorial are registered
 * as operations, so they can be called by name.
 */
#include "minigames/timeline/Level4Controller.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "game/input/PointerHander.h"

#include <algorithm>

namespace minigames {

namespace {
constexpr int kWinDelayMilliseconds = 3000;
} // namespace

engine::Task<void> Level4Controller::InitLevel() {
    co_await BaseActionGameplayController::InitLevel();
    // Comes after the base set-up has finished, so nothing done there can turn the click sound
    // back on.
    SetCanPlaySound(false);
}

engine::Task<void> Level4Controller::WinLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    co_await engine::Delay(kWinDelayMilliseconds, life);
    // OnTargetCompleted has already done this on its path; repeating it keeps input off whichever
    // way the win was started.
    SetActiveInput(false);
    co_await BaseActionGameplayController::WinLevel();
}

void Level4Controller::OnTargetCompleted(game::BaseGameTarget* /*target*/) {
    // Runs for every completed target, but only the one that leaves none open goes further.
    if (!AllTargetsCompleted()) return;
    SetActiveInput(false);
    allTargetCompleted.Invoke();
}

void Level4Controller::Pop() {
    const auto next = std::find_if(listGameTarget.begin(), listGameTarget.end(),
                                   [](const engine::Ref<game::BaseGameTarget>& target) {
                                       // Empty references are skipped, so a removed target does
                                       // not block the hint.
                                       return target && !target->IsCompleted();
                                   });
    if (next == listGameTarget.end()) return;
    // A target that is not a PointerHander gets no press, and the search does not move on to the
    // next one. As the press completes nothing, repeated hints go to the same seed.
    if (auto* seed = dynamic_cast<game::PointerHander*>(next->Get())) seed->OnPointDown(engine::Vector3{});
}

void Level4Controller::SetTutorial() {
    if (!handTutorial || !handtutorialTransform || !LevelCamera) return;
    handTutorial->SetPosition(LevelCamera->WorldToScreenPoint(handtutorialTransform->Position()));
}

bool Level4Controller::CanPlaySound() const { return playerInputManager->CanPlayClickSound(); }

// The flag lives in playerInputManager, not in this controller.
void Level4Controller::SetCanPlaySound(bool value) { playerInputManager->SetCanPlayClickSound(value); }

ENGINE_REGISTER_TYPE(Level4Controller, "Lumbrix.") {
    engine::content::RegisterComponent<Level4Controller>(module, names)
        .Base<game::BaseActionGameplayController>()
        .Operation("Pop", &Level4Controller::Pop)
        .Operation("SetTutorial", &Level4Controller::SetTutorial);
    engine::di::Injectable<Level4Controller>();
}

} // namespace minigames
