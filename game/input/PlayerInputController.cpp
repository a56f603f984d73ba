/*
 * Polls the first touch each frame and passes it, with the camera, to three input modules. The
 * modules exist only between BindData and UnbindData, and boundManager marks that span. Construct
 * must come before BindData, because the modules take the signal bus and audio service as they are
 * made.
 */
#include "game/input/PlayerInputController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Input.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/EventSystem.h"

namespace game {

void PlayerInputController::Construct(std::shared_ptr<foundation::SignalBus> signalBus,
                                      std::shared_ptr<foundation::IAudioService> audioService) {
    this->signalBus = std::move(signalBus);
    this->audioService = std::move(audioService);
}

void PlayerInputController::BindData(PlayerInputManager& manager) {
    boundManager = &manager;
    dragDropModule = std::make_unique<DragDropModule>(signalBus, audioService, manager);
    pointerModule = std::make_unique<PointerModule>(signalBus, audioService, manager);
    swipeDirectionModule = std::make_unique<SwipeDirectionModule>(signalBus, audioService, manager);
    // Binding again replaces a camera chosen earlier through ChangeCamera.
    Camera = engine::Camera::Main();
}

void PlayerInputController::UnbindData(const PlayerInputManager& manager) {
    // If a newer manager has bound itself since, the older one's destructor must not drop the
    // modules made for the newer.
    if (boundManager != &manager) return;
    boundManager = nullptr;
    dragDropModule.reset();
    pointerModule.reset();
    swipeDirectionModule.reset();
}

void PlayerInputController::Update() {
    // A set boundManager also means that the three modules exist, so they are called below without
    // a check of their own.
    if (engine::Input::TouchCount() == 0 || !Camera || boundManager == nullptr) return;
    touch = engine::Input::GetTouch(0);
    // With no current event system, the touch counts as not over the UI.
    if (const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        events != nullptr && events->IsPointerOverGameObject(touch.fingerId)) {
        engine::Log::Info("Over UI");
        return;
    }
    engine::Camera& camera = *Camera;
    dragDropModule->Execute(camera, touch);
    pointerModule->Execute(camera, touch);
    swipeDirectionModule->Execute(camera, touch);
}

ENGINE_REGISTER_TYPE(PlayerInputController, "Lumbrix.") {
    engine::content::RegisterComponent<PlayerInputController>(module, names).Base<engine::Component>();
    engine::di::Injectable<PlayerInputController>();
}

} // namespace game
