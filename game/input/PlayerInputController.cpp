#include "game/input/PlayerInputController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

void PlayerInputController::BindData(PlayerInputManager& /*manager*/) { Camera = engine::Camera::Main(); }

ENGINE_REGISTER_TYPE(PlayerInputController, "Lumbrix.") {
    engine::content::RegisterComponent<PlayerInputController>(module, names).Base<engine::Component>();
}

} // namespace game
