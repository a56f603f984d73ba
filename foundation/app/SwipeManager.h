#pragma once

#include "engine/events/Action.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "foundation/app/Swipe.h"

namespace foundation {

// Recognises one swipe per press, from the first touch or, without touches, the mouse, in four
// or eight directions. The swipe state is shared by the whole process: however many managers a
// scene has, there is one state, and the manager created last is the one whose settings count.
class SwipeManager : public engine::Component {
public:
    using SwipeHandler = engine::Action<Swipe, engine::Vector2>::Handler;

    static constexpr float eightDirAngle = 0.906f;
    static constexpr float fourDirAngle = 0.5f;
    static constexpr float defaultDPI = 72.0f;
    static constexpr float dpcmFactor = 2.54f;

    // Adding a handler also turns on detection every frame; removing never turns it off.
    static SwipeHandler AddOnSwipeDetected(SwipeHandler handler);
    static bool RemoveOnSwipeDetected(const SwipeHandler& handler);

    // Whether the last detection found a swipe; detects nothing itself.
    static bool IsSwiping();
    // Each detects first, then compares the direction.
    static bool IsSwipingUp();
    static bool IsSwipingDown();
    static bool IsSwipingLeft();
    static bool IsSwipingRight();
    static bool IsSwipingUpLeft();
    static bool IsSwipingUpRight();
    static bool IsSwipingDownLeft();
    static bool IsSwipingDownRight();
    static void DetectSwipe();

    // The direction of a swipe vector by the current manager's setting.
    static Swipe GetSwipeDirection(engine::Vector2 swipe, bool useEightDirections);

    // Forgets the shared state and handlers (tests).
    static void ResetShared();

    float minSwipeLength = 0.5f;
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static bool GetTouchInput();
    static bool GetMouseInput();
    static bool IsSwipingDirection(Swipe direction);

    BOOST_DESCRIBE_CLASS(SwipeManager, (engine::Component), (minSwipeLength, triggerSwipeAtMinLength, useEightDirections),
                         (), ())
};

} // namespace foundation
