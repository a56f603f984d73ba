#pragma once

#include <functional>

namespace game {

// Decor mode as the game flow reaches it: the HUD enters it with the action that leads back to
// pre-play, and pre-play closes the decor screen behind its cover. The decor module, above the
// game, implements it and binds it in the main scene (MainSceneScope::UpperLayerInstallers).
class IDecorModeManager {
public:
    virtual ~IDecorModeManager() = default;
    virtual void EnterDecorMode(std::function<void()> exitDecorState) = 0;
    virtual void CloseDecorScreen() = 0;
};

} // namespace game
