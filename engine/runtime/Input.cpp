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
    if (input == nullptr) {
        throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
    return input->GetTouch(index);
}

Vector2 Input::MousePosition() {
    const InputSystem* input = Current();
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
