/*
 * Flips IsShowUI on a three-finger touch or on three quick presses. Tick reads the input and keeps
 * the press count and its time window between frames; both gestures end in Toggle, which also
 * tells the OnTripleTap listeners.
 */
#include "template/smallservices/CreativeService.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"

namespace game_template {

CreativeService::CreativeService() : CreativeService(engine::ui::EventSystem::Current()) {}

CreativeService::CreativeService(engine::ui::EventSystem* eventSystem_) : eventSystem(eventSystem_) {}

void CreativeService::Toggle() {
    IsShowUI = !IsShowUI;
    // Listeners run after the flip, so they read the new IsShowUI.
    OnTripleTap.Invoke();
    if (auto* events = eventSystem.TryGet()) events->SetEnabled(true);
}

void CreativeService::Tick() {
    if (!enableTripleTap) return;
    auto* runtime = engine::Runtime::Current();
    if (runtime == nullptr) return;
    const engine::InputSystem& input = runtime->GetInput();
    for (const auto& touch : input.Touches()) {
        if (touch.phase == engine::TouchPhase::Began && input.TouchCount() == TapsToToggle) Toggle();
    }
    // Taps further apart than touchTime start the count again.
    if (counter > 0.0f) {
        counter -= engine::Time::UnscaledDeltaTime();
    } else {
        touchCount = 0;
    }
    if (input.GetMouseButtonDown(0)) {
        counter = touchTime;
        // The test is for equality: the third press toggles, while a fourth within 0.25 seconds
        // makes the count 4 and does nothing.
        if (++touchCount == TapsToToggle) Toggle();
    }
}

ENGINE_REGISTER_TYPE(CreativeService, "Qentro.") {
    module.Class<CreativeService>(names).Interface<foundation::ITickable>();
}

} // namespace game_template
