/*
 * Plays an intro that passes into a loop, then lets one tap choose which result timeline runs. The
 * screen's button calls OnPointerDown through the model, and boxSelected_ closes that path after
 * the first hit. The win does not follow from the tap itself: it waits for EndGame, exposed as a
 * named operation.
 */
#include "minigames/pick/GiftGameplayController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "minigames/pick/GiftLevelScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <string>
#include <utility>

namespace minigames {

using Director = engine::anim::PlayableDirector;

engine::Task<void> GiftGameplayController::InitLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    SetupModel(false).Forget();
    boxSelected_ = false;
    auto model = std::make_shared<GiftLevelScreenModel>([self = engine::Ref<GiftGameplayController>(this)] {
        // The Ref is tested at each tap, as the screen may still be there when the controller is
        // gone.
        if (self) self->OnPointerDown();
    });
    auto screens = screenManager;
    auto opened = co_await screens->OpenScreen<GiftLevelScreenPresenter>(std::move(model));
    if (life.IsCancellationRequested()) {
        // Not stored yet, so this is the only place that can close a screen opened after the
        // controller's destruction.
        if (opened) opened->CloseView();
        life.ThrowIfCancellationRequested();
    }
    iScreenPresenter = std::move(opened);
    // An explicit stop raises it too: the tap that stops the intro also starts the loop.
    introStopped_ = Intro->stopped.Subscribe([this](Director&) { Loop->Play(); });
    BaseGameplayController::InitLevel().Forget();
}

engine::Task<void> GiftGameplayController::StartLevel() {
    Intro->Play();
    co_return;
}

void GiftGameplayController::OnPointerDown() {
    // Only a hit sets the flag, so a tap that misses every box can be followed by another try.
    if (boxSelected_) return;
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const engine::Vector2 pointer = engine::Input::PrimaryPointerPosition();
    const auto hits = engine::Physics::RaycastAll(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), RaycastDistance);
    // Objects with other names are passed over, so a box behind one can still be chosen. The match
    // is on the exact object name: a renamed box no longer reacts.
    for (const engine::RaycastHit& hit : hits) {
        const std::string& name = hit.gameObject()->Name();
        Director* result = name == "Box_Ring"        ? Ring.Get()
                           : name == "Box_Cockroach" ? Cockroach.Get()
                           : name == "Box_Shit"      ? Shit.Get()
                                                     : nullptr;
        if (result == nullptr) continue;
        // Set before the timelines change, so the choice is already fixed when the stopped handler
        // runs.
        boxSelected_ = true;
        // Stopping comes before the result plays, so the Loop start that a stop can raise precedes
        // the result.
        Intro->Stop();
        result->Play();
        return;
    }
}

void GiftGameplayController::EndGame() { WinLevel().Forget(); }

engine::Task<void> GiftGameplayController::DestroyLevel() {
    if (iScreenPresenter) iScreenPresenter->CloseView();
    co_return;
}

ENGINE_REGISTER_TYPE(GiftGameplayController, "Lumbrix.") {
    engine::content::RegisterComponent<GiftGameplayController>(module, names)
        .Base<game::BaseGameplayController>()
        .Operation("EndGame", &GiftGameplayController::EndGame);
    engine::di::Injectable<GiftGameplayController>();
}

} // namespace minigames
