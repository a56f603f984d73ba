/*
 * Forwards input queries to the InputSystem of the current runtime, looked up afresh on each call
 * so that a change of runtime takes effect at once. Without a runtime, queries answer with zero or
 * false, except GetTouch, which throws. The primary pointer methods merge touch and mouse: they
 * ask for the first touch and turn to the mouse when there is none.
 */
#include "engine/runtime/Input.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

#include <string>

namespace engine {

InputSystem* Input::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime == nullptr ? nullptr : &runtime->GetInput();
}

int Input::TouchCount() {
    const InputSystem* input = Current();
    return input == nullptr ? 0 : input->TouchCount();
}

Touch Input::GetTouch(int index) {
    const InputSystem* input = Current();
    // With no runtime TouchCount is 0, so no index is in range.
    if (input == nullptr) {
        throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
    return input->GetTouch(index);
}

Vector2 Input::MousePosition() {
    const InputSystem* input = Current();
    // Zero can also be a real position, so the result alone does not show that input is absent.
    return input == nullptr ? Vector2::Zero() : input->MousePosition();
}

bool Input::MousePresent() {
    const InputSystem* input = Current();
    return input != nullptr && input->MousePresent();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* input = Current();
    return input != nullptr && input->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* input = Current();
    return input != nullptr && input->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* input = Current();
    return input != nullptr && input->GetMouseButtonUp(button);
}

namespace {
// Copies touch 0 into the caller's storage and returns its address, or null when there are no
// touches. The pointer is good for as long as that storage lives.
const Touch* FirstTouch(const InputSystem& input, Touch& storage) {
    if (input.TouchCount() == 0) return nullptr;
    storage = input.GetTouch(0);
    return &storage;
}
} // namespace

bool Input::GetPrimaryPointerDown() {
    const InputSystem* input = Current();
    if (input == nullptr) return false;
    Touch touch;
    // While a touch is listed the mouse is not consulted, even if its button went down in the same
    // frame.
    if (const Touch* first = FirstTouch(*input, touch)) return first->phase == TouchPhase::Began;
    return input->GetMouseButtonDown(0);
}

bool Input::GetPrimaryPointer() {
    const InputSystem* input = Current();
    if (input == nullptr) return false;
    Touch touch;
    if (const Touch* first = FirstTouch(*input, touch)) {
        // A touch that has ended or been cancelled can still be listed, but no longer counts as
        // held. A touch in phase Began is both down and held; one in phase Ended is just up.
        return first->phase != TouchPhase::Ended && first->phase != TouchPhase::Canceled;
    }
    return input->GetMouseButton(0);
}

bool Input::GetPrimaryPointerUp() {
    const InputSystem* input = Current();
    if (input == nullptr) return false;
    Touch touch;
    if (const Touch* first = FirstTouch(*input, touch)) {
        // A cancelled touch counts as a release, so code that waits for the pointer to come up is
        // not left waiting.
        return first->phase == TouchPhase::Ended || first->phase == TouchPhase::Canceled;
    }
    return input->GetMouseButtonUp(0);
}

// Uses the same choice of source as the other pointer methods, so position and button state agree
// on touch or mouse.
Vector2 Input::PrimaryPointerPosition() {
    const InputSystem* input = Current();
    if (input == nullptr) return Vector2::Zero();
    Touch touch;
    if (const Touch* first = FirstTouch(*input, touch)) return first->position;
    return input->MousePosition();
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* input = Current();
    return input != nullptr && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* input = Current();
    return input != nullptr && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* input = Current();
    return input != nullptr && input->GetKeyUp(key);
}

} // namespace engine
