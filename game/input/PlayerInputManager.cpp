/*
 * Ties the touch controller's modules to this object's lifetime: the constructor binds them and
 * the destructor unbinds them. Between the two, activation and camera changes are passed on to the
 * controller.
 */
#include "game/input/PlayerInputManager.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "game/input/PlayerInputController.h"

namespace game {

PlayerInputManager::PlayerInputManager(std::shared_ptr<PlayerInputController> controller)
    : Camera(engine::Camera::Main()), playerInputController(controller.get()) {
    // get() on an empty shared_ptr gives null, so a missing controller is reported here, before
    // BindData is called through it.
    if (controller == nullptr) throw engine::ArgumentNullException("playerInputController");
    controller->BindData(*this);
}

PlayerInputManager::~PlayerInputManager() {
    // The scene may have destroyed the controller first, and then nothing is left to unbind.
    if (PlayerInputController* controller = playerInputController.TryGet()) controller->UnbindData(*this);
}

void PlayerInputManager::SetActive(bool status) { playerInputController->GetSceneObject()->SetActive(status); }

void PlayerInputManager::ChangeCamera(engine::Camera* camera) { playerInputController->ChangeCamera(camera); }

ENGINE_REGISTER_TYPE(PlayerInputManager, "Lumbrix.") {
    module.Class<PlayerInputManager>(names);
    engine::di::Injectable<PlayerInputManager>();
}

} // namespace game
