#pragma once

#include "engine/app/DeviceOrientation.h"
#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace foundation {

// Watches the device orientation: from Awake to destruction it polls the device every 0.1 s of
// game time (so not at all while the time scale is 0) and, on a change, updates its state, whose
// subscribers hear it, and logs the new device and screen orientations.
class DetectRotateOrientation : public engine::Component {
public:
    using StateHandler = engine::Action<engine::DeviceOrientation>::Handler;

    // The orientation last seen (or set). Setting a different value notifies the subscribers.
    engine::DeviceOrientation State() const { return state; }
    void SetState(engine::DeviceOrientation value);
    // Calls the handler with the current state at once, then on every change. Returns it, for
    // UnsubscribeState.
    StateHandler SubscribeState(StateHandler handler);
    bool UnsubscribeState(const StateHandler& handler) { return stateChanged_.Remove(handler); }

    bool IsAlive() const { return isAlive; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> DetectOrientation();

    engine::DeviceOrientation state = engine::DeviceOrientation::Unknown;
    bool isAlive = false;
    engine::Action<engine::DeviceOrientation> stateChanged_;

    BOOST_DESCRIBE_CLASS(DetectRotateOrientation, (engine::Component), (), (), ())
};

} // namespace foundation
