/*
 * Turns one touch into axis-aligned direction signals: the begin stores the origin, each move to
 * another point fires a direction, and the end fires the last one again with the end flag set.
 */
#include "game/input/SwipeDirectionModule.h"

#include <cmath>

namespace game {

SwipeDirectionModule::SwipeDirectionModule(std::shared_ptr<foundation::SignalBus> signalBus,
                                           std::shared_ptr<foundation::IAudioService> audioService,
                                           const PlayerInputManager& playerInputManager)
    : BaseInputModule(std::move(signalBus), std::move(audioService), playerInputManager),
      swipeDirectionSignal{engine::Vector3::Zero(), false} {}

void SwipeDirectionModule::OnBegin(const engine::Vector2& position) {
    firstTouch = position;
    swipeDirectionSignal.isEndSwipe = false;
}

void SwipeDirectionModule::OnMove(const engine::Vector2& position) {
    // A zero delta has no direction to normalize, so a move onto the origin fires nothing and
    // keeps the last direction.
    if (position == firstTouch) return;
    const engine::Vector2 delta = position - firstTouch;
    const engine::Vector2 unit = delta.Normalized();
    // A tie goes to z. The kept component is not rescaled to 1: a delta of (4, 3) gives (0.8, 0,
    // 0).
    direction = std::abs(delta.x) > std::abs(delta.y) ? engine::Vector3(unit.x, 0.0f, 0.0f)
                                                      : engine::Vector3(0.0f, 0.0f, unit.y);
    swipeDirectionSignal.Direction = direction;
    if (signalBus != nullptr) signalBus->Fire(swipeDirectionSignal);
}

void SwipeDirectionModule::OnEnd(const engine::Vector2& /*position*/) {
    swipeDirectionSignal.isEndSwipe = true;
    if (signalBus != nullptr) signalBus->Fire(swipeDirectionSignal);
}

} // namespace game
