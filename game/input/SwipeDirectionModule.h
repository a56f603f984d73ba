#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/input/BaseInputModule.h"
#include "game/input/PlayerSwipeDirection.h"

namespace game {

// Swipes: every move reports the direction from where the touch began, along world x when it is
// mostly sideways, along world z otherwise; the lift reports the last one as the end.
class SwipeDirectionModule : public BaseInputModule {
public:
    SwipeDirectionModule(std::shared_ptr<foundation::SignalBus> signalBus,
                         std::shared_ptr<foundation::IAudioService> audioService,
                         const PlayerInputManager& playerInputManager);

    void OnBegin(const engine::Vector2& position) override;
    void OnMove(const engine::Vector2& position) override;
    void OnEnd(const engine::Vector2& position) override;

private:
    // One object for every step: subscribers see it change at the next move.
    PlayerSwipeDirection swipeDirectionSignal;
    engine::Vector3 direction;
    engine::Vector2 firstTouch;
};

} // namespace game
