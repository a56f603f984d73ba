/*
 * Keeps the last seen device orientation and tells subscribers when it changes. Awake takes a
 * first reading and starts the polling loop, which sends each difference through SetState, the one
 * place that notifies. Clearing isAlive or cancelling the delay ends the loop.
 */
#include "foundation/app/DetectRotateOrientation.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"

#include <chrono>
#include <string>
#include <utility>

namespace foundation {

void DetectRotateOrientation::SetState(engine::DeviceOrientation value) {
    if (value == state) return;
    // Stored before the call, so a handler that reads State() sees the new value.
    state = value;
    stateChanged_.Invoke(value);
}

DetectRotateOrientation::StateHandler DetectRotateOrientation::SubscribeState(StateHandler handler) {
    // An empty handler is handed back without being stored or called.
    if (handler.IsEmpty()) return handler;
    stateChanged_.Add(handler);
    handler(state);
    return handler;
}

// The flag is set before the loop starts because the loop tests it on entry. Reading the state
// first keeps the starting orientation from being announced as a change.
void DetectRotateOrientation::Awake() {
    isAlive = true;
    state = engine::Application::DeviceOrientation();
    // Ends with the component: its destroy token cancels the pending delay.
    DetectOrientation().Forget();
}

void DetectRotateOrientation::OnDestroy() { isAlive = false; }

engine::Task<void> DetectRotateOrientation::DetectOrientation() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    engine::Log::Info("Start Detect Orientation");
    while (isAlive) {
        const engine::DeviceOrientation device = engine::Application::DeviceOrientation();
        // A different value set from outside lasts only until the next poll, which restores the
        // device's reading and notifies again.
        if (state != device) {
            SetState(device);
            engine::Log::Info(std::string("Change Device Orientation = ") + std::string(engine::ToString(device)) +
                              " Screen Orientation = " +
                              std::string(engine::ToString(engine::Application::ScreenOrientation())));
        }
        co_await engine::Delay(std::chrono::milliseconds(100), engine::DelayType::DeltaTime,
                               engine::LoopTiming::Update, token);
    }
}

ENGINE_REGISTER_TYPE(DetectRotateOrientation, "Corvale.") {
    module.Class<DetectRotateOrientation>(names).Base<engine::Component>().Factory();
}

} // namespace foundation
