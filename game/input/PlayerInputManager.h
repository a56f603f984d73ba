#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace game {

class BaseInputModule;
class PlayerInputController;

// How level controllers switch the level's touch input on and off and choose its camera.
class PlayerInputManager {
public:
    using Dependencies = engine::di::Deps<PlayerInputController>;
    // Binds the controller to this manager.
    explicit PlayerInputManager(std::shared_ptr<PlayerInputController> playerInputController);
    // Unbinds the controller, whose modules read this manager.
    ~PlayerInputManager();
    PlayerInputManager(const PlayerInputManager&) = delete;
    PlayerInputManager& operator=(const PlayerInputManager&) = delete;

    // Activates or deactivates the controller's object.
    void SetActive(bool status);
    // Switching one module does nothing: the modules go on and off together.
    void SetActive(const BaseInputModule& /*module*/) {}
    // The controller's camera; this manager's own Camera stays.
    void ChangeCamera(engine::Camera* camera);

    // Whether a pointer press plays the click sound; off until the first level's set-up.
    bool CanPlayClickSound() const { return canPlayClickSound; }
    void SetCanPlayClickSound(bool value) { canPlayClickSound = value; }

    // The main camera when this manager was made.
    engine::Ref<engine::Camera> Camera;

private:
    // The scene owns the controller.
    engine::Ref<PlayerInputController> playerInputController;
    bool canPlayClickSound = false;
};

} // namespace game
