#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <memory>
#include <vector>

namespace engine::ui {

// Turns the frame's pointer input into UI events. Once per frame, in the UI's input point (the
// Update phase before the components' updates, see UiLoop), the current event system reads
// engine::Input: each touch is a pointer (its finger id); without touches the mouse's primary
// button is pointer -1. For each pointer it raycasts (RaycastAll: canvases by sorting order, the
// graphic drawn last on top) and sends, to the first object up the hierarchy from the hit that
// handles them: down at the press; up at the release, then click when released over the handler
// that took the down (and no drag started); begin drag / drag / end drag once the pointer moved
// pixelDragThreshold from the press (and drop on the object under it at the release).
// Enter/exit follow the hovered object; a touch enters at the press and exits at the release.
//
// Input is ignored while the system is disabled or an input lock is held: pointers in progress
// are dropped without events, and a finger already down when the input comes back is ignored
// until it lifts.
class EventSystem : public Component {
public:
    // A held lock on the event system's input; move-only, released when destroyed or Release()d.
    class InputLock {
    public:
        InputLock() = default;
        InputLock(InputLock&& other) noexcept : count_(std::move(other.count_)) { other.count_.reset(); }
        InputLock& operator=(InputLock&& other) noexcept;
        InputLock(const InputLock&) = delete;
        InputLock& operator=(const InputLock&) = delete;
        ~InputLock() { Release(); }

        void Release();
        bool IsHeld() const { return !count_.expired(); }

    private:
        friend class EventSystem;
        explicit InputLock(std::weak_ptr<int> count) : count_(std::move(count)) {}
        std::weak_ptr<int> count_;
    };

    // The most recently enabled event system still enabled, or null.
    static EventSystem* Current();
    // Forgets every registered event system (tests).
    static void ResetCurrent();

    int PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int value) { pixelDragThreshold = value < 0 ? 0 : value; }

    // Locks are counted: input comes back when the last one is released.
    [[nodiscard]] InputLock AcquireInputLock();
    bool IsInputLocked() const { return *locks_ > 0; }
    int InputLockCount() const { return *locks_; }

    // Every raycast target under the pointer, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether any pointer is over a UI object (a touch from its press to its release, the frame of
    // the release included, so code reading touches in that frame sees the lift over the UI too).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // The tracked state of a pointer, or null.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    // One frame of input; the UI loop calls it for the current system.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    RaycastResult RaycastFirst(const PointerEventData& data) const;
    void DropPointers();

    int pixelDragThreshold = 10;

    std::map<int, PointerEventData> pointers_;
    // Fingers that were down while input was ignored: skipped until they lift.
    std::vector<int> ignoredFingers_;
    // Fingers lifted this frame while over a UI object.
    std::vector<int> releasedOverUi_;
    std::shared_ptr<int> locks_ = std::make_shared<int>(0);

    BOOST_DESCRIBE_CLASS(EventSystem, (Component), (), (), (pixelDragThreshold))
};

} // namespace engine::ui
