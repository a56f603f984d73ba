/*
 * Turns queued hardware reports into the touch, mouse and key state of one frame. The Queue
 * methods only append, so the getters show nothing new until BeginFrame runs. BeginFrame first
 * drops what lasted a single frame, then feeds the queue from the front to Apply. Apply returns
 * false for an event that would hide an earlier change of this frame; that event stays at the
 * front and is tried again at the next BeginFrame.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <string>

namespace engine {

void InputSystem::QueueTouchDown(int fingerId, Vector2 position) {
    queue_.push_back({Kind::TouchDown, fingerId, position, true});
}

void InputSystem::QueueTouchMove(int fingerId, Vector2 position) {
    queue_.push_back({Kind::TouchMove, fingerId, position, true});
}

void InputSystem::QueueTouchUp(int fingerId, Vector2 position) {
    queue_.push_back({Kind::TouchUp, fingerId, position, false});
}

void InputSystem::QueueTouchCancel(int fingerId) { queue_.push_back({Kind::TouchCancel, fingerId, {}, false}); }

void InputSystem::QueueMouseMove(Vector2 position) { queue_.push_back({Kind::MouseMove, 0, position, false}); }

void InputSystem::QueueMouseButton(int button, bool down) {
    // Apply indexes the button arrays with this number unchecked, so a button outside 0 to 2 has
    // to be dropped here.
    if (ValidButton(button)) {
        queue_.push_back({Kind::MouseButton, button, {}, down});
    }
}

void InputSystem::QueueKey(KeyCode key, bool down) {
    // With None dropped, its slot in the key arrays stays false, so asking for None answers false
    // without a special case.
    if (key != KeyCode::None) {
        queue_.push_back({Kind::Key, KeyIndex(key), {}, down});
    }
}

void InputSystem::BeginFrame() {
    // Goes before the loop below, which would turn Ended into Stationary and leave a lifted finger
    // on the screen.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::Zero();
    }
    // Only the one-frame flags are cleared; buttons_ and keys_ carry over as the held state. Apply
    // waits on these flags, so one left set would block the queue for good.
    buttonsDown_.fill(false);
    buttonsUp_.fill(false);
    keysDown_.fill(false);
    keysUp_.fill(false);
    // An event is popped only once applied, which keeps the order of arrival across frames.
    while (!queue_.empty() && Apply(queue_.front())) {
        queue_.pop_front();
    }
}

// The pointer goes into touches_ and is valid only until a touch is added or erased.
Touch* InputSystem::FindTouch(int fingerId) {
    const auto it = std::find_if(touches_.begin(), touches_.end(),
                                 [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

// An event that returned false runs again from the top, so each case decides to wait before it
// moves a touch or flips a button or key.
bool InputSystem::Apply(const Event& event) {
    switch (event.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove: {
        Touch* touch = FindTouch(event.id);
        if (touch == nullptr) {
            // A move of an unknown finger is dropped; a down starts it.
            if (event.kind == Kind::TouchDown) {
                touches_.push_back({event.id, TouchPhase::Began, event.position, Vector2::Zero()});
            }
            return true;
        }
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            return false; // the finger touches again: next frame
        }
        // A second down of a finger already on the screen is a move.
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
        // A finger that moves in its first frame stays Began, with the movement in its delta.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
        return true;
    }
    case Kind::TouchUp:
    case Kind::TouchCancel: {
        Touch* touch = FindTouch(event.id);
        // Counts as applied, because returning false for a finger that is not down would hold up
        // the queue for nothing.
        if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            return true;
        }
        // The next BeginFrame makes the touch Stationary, so the retry gets past this check.
        if (touch->phase == TouchPhase::Began) {
            return false;
        }
        if (event.kind == Kind::TouchUp) {
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
        } else {
            // A cancel carries no position, so the touch keeps its last one.
            touch->phase = TouchPhase::Canceled;
        }
        return true;
    }
    case Kind::MouseMove:
        mousePosition_ = event.position;
        mousePresent_ = true;
        return true;
    case Kind::MouseButton: {
        const auto b = static_cast<std::size_t>(event.id);
        mousePresent_ = true;
        if (event.down) {
            // Down, up, down queued together take three frames: the up waits on buttonsDown_, then
            // the second down waits on buttonsUp_.
            if (buttonsUp_[b]) {
                return false;
            }
            if (!buttons_[b]) {
                buttons_[b] = true;
                buttonsDown_[b] = true;
            }
        } else {
            if (buttonsDown_[b]) {
                return false;
            }
            if (buttons_[b]) {
                buttons_[b] = false;
                buttonsUp_[b] = true;
            }
        }
        return true;
    }
    case Kind::Key: {
        const auto k = static_cast<std::size_t>(event.id);
        if (event.down) {
            if (keysUp_[k]) {
                return false;
            }
            // A repeated down of a held key sets no new flag, so GetKeyDown is true only in the
            // frame the press began.
            if (!keys_[k]) {
                keys_[k] = true;
                keysDown_[k] = true;
            }
        } else {
            if (keysDown_[k]) {
                return false;
            }
            if (keys_[k]) {
                keys_[k] = false;
                keysUp_[k] = true;
            }
        }
        return true;
    }
    }
    return true;
}

// The reference is good until the next BeginFrame or Reset, which change the list.
const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw ArgumentOutOfRangeException("index", std::to_string(index),
                                          "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool InputSystem::GetMouseButton(int button) const { return ValidButton(button) && buttons_[static_cast<std::size_t>(button)]; }
bool InputSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && buttonsDown_[static_cast<std::size_t>(button)];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && buttonsUp_[static_cast<std::size_t>(button)];
}

bool InputSystem::GetKey(KeyCode key) const { return keys_[static_cast<std::size_t>(KeyIndex(key))]; }
bool InputSystem::GetKeyDown(KeyCode key) const { return keysDown_[static_cast<std::size_t>(KeyIndex(key))]; }
bool InputSystem::GetKeyUp(KeyCode key) const { return keysUp_[static_cast<std::size_t>(KeyIndex(key))]; }

// Held buttons and keys go straight to false with no up flag; a release that arrives later finds
// nothing held and does nothing.
void InputSystem::Reset() { *this = InputSystem(); }

} // namespace engine
