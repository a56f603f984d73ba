#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <deque>
#include <vector>

namespace engine {

// The input state of one runtime. The runner (from its window or device) and tests queue what
// the hardware reports; the runtime applies the queue at the start of each frame's Input phase,
// so a frame sees one consistent state. Events that cannot take effect in the same frame as an
// earlier one (a finger lifted in the frame it touched down, a button released in the frame it
// went down) wait for the next frame, with everything queued after them: a tap always shows a
// Began frame and an Ended frame. Main thread only.
class InputSystem {
public:
    static constexpr int kMouseButtons = 3;

    // What the hardware reports.
    void QueueTouchDown(int fingerId, Vector2 position);
    void QueueTouchMove(int fingerId, Vector2 position);
    void QueueTouchUp(int fingerId, Vector2 position);
    void QueueTouchCancel(int fingerId);
    void QueueMouseMove(Vector2 position);
    void QueueMouseButton(int button, bool down);
    void QueueKey(KeyCode key, bool down);

    // Called by the runtime once per frame, before the Input handlers.
    void BeginFrame();

    // Touches of this frame, in the order they began; ended ones stay for the frame they ended.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_; }

    Vector2 MousePosition() const { return mousePosition_; }
    // True once anything came from a mouse.
    bool MousePresent() const { return mousePresent_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // Forgets every touch, button, key and queued event.
    void Reset();

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Key };
    struct Event {
        Kind kind;
        int id = 0; // finger, button or key
        Vector2 position;
        bool down = false;
    };
    static constexpr int kKeys = static_cast<int>(KeyCode::Tab) + 1;

    // Applies the event unless it must wait for the next frame.
    bool Apply(const Event& event);
    Touch* FindTouch(int fingerId);
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
    static int KeyIndex(KeyCode key) { return static_cast<int>(key); }

    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    bool mousePresent_ = false;
    std::array<bool, kMouseButtons> buttons_{};
    std::array<bool, kMouseButtons> buttonsDown_{};
    std::array<bool, kMouseButtons> buttonsUp_{};
    std::array<bool, kKeys> keys_{};
    std::array<bool, kKeys> keysDown_{};
    std::array<bool, kKeys> keysUp_{};
};

} // namespace engine
