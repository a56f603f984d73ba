/*
 * Turns each frame's touches or mouse state into pointer events for the objects under them.
 * Process picks the input source and keeps one PointerEventData per pointer in pointers_;
 * ProcessPointer raycasts, then handles press, release, hover and drag in that order. State set at
 * the press (pointerPress, pointerDrag, pressPosition) decides who gets the later events, so it
 * must stay until the release has been sent. Disabling the system or holding an input lock drops
 * that state, and ignoredFingers_ keeps fingers that were being tracked from resuming halfway.
 */
#include "engine/ui/EventSystem.h"

#include "engine/content/RegisterComponent.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiLoop.h"

#include <algorithm>
#include <optional>

namespace engine::ui {

namespace {

constexpr int kMousePointer = -1;
constexpr float kDoubleClickSeconds = 0.3f;

// Enabled systems in the order they were enabled, the last being the current one. With A enabled
// and then B, B is current until it is disabled, and then A is again.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

SceneObject* ParentOf(SceneObject* object) {
    const Transform* parent = object->GetTransform()->Parent();
    return parent != nullptr ? parent->GetSceneObject() : nullptr;
}

} // namespace

// The lock already held is given back before the other's is taken, or its count would never come
// down. The self check keeps a lock from releasing itself.
EventSystem::InputLock& EventSystem::InputLock::operator=(InputLock&& other) noexcept {
    if (this != &other) {
        Release();
        count_ = std::move(other.count_);
        other.count_.reset();
    }
    return *this;
}

// The count is reached through a weak pointer, so a lock that outlives its event system changes
// nothing. Resetting the pointer makes a second Release, or the destructor after a manual one, do
// nothing.
void EventSystem::InputLock::Release() {
    if (auto count = count_.lock()) --*count;
    count_.reset();
}

EventSystem* EventSystem::Current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::ResetCurrent() { EnabledSystems().clear(); }

EventSystem::InputLock EventSystem::AcquireInputLock() {
    ++*locks_;
    return InputLock(locks_);
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    UiLoop::Ensure();
}

void EventSystem::OnDisable() {
    auto& systems = EnabledSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    DropPointers();
}

// Forgets the pointers without sending up, exit or end drag. Finger ids are remembered so that a
// finger still held is not picked up in the middle of its touch; the mouse is simply tracked
// afresh when input returns.
void EventSystem::DropPointers() {
    for (auto& [id, data] : pointers_) {
        if (id != kMousePointer) ignoredFingers_.push_back(id);
    }
    pointers_.clear();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // One draw order for all the raycasters: raycasting changes nothing it depends on.
    std::optional<std::vector<OrderedGraphic>> ordered;
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::Active()) {
        if (!raycaster->IsActiveAndEnabled()) continue;
        if (!ordered) ordered = DrawList::GraphicsInDrawOrder();
        raycaster->Raycast(eventData, *ordered, results);
    }
    // Sorting layer outranks sorting order, which outranks depth: layer 1, order 0 comes before
    // layer 0, order 5. Full ties stay in the order the raycasters added them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

RaycastResult EventSystem::RaycastFirst(const PointerEventData& data) const {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results.empty() ? RaycastResult{} : results.front();
}

bool EventSystem::IsPointerOverGameObject() const {
    if (!releasedOverUi_.empty()) return true;
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& entry) { return static_cast<bool>(entry.second.pointerEnter); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (std::find(releasedOverUi_.begin(), releasedOverUi_.end(), pointerId) != releasedOverUi_.end()) return true;
    const auto* data = GetPointerEventData(pointerId);
    return data != nullptr && static_cast<bool>(data->pointerEnter);
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() ? &found->second : nullptr;
}

void EventSystem::Process() {
    // Cleared ahead of the early returns, so a lift counts as over the UI for one frame even if
    // input is then locked or the system disabled.
    releasedOverUi_.clear();
    if (!IsActiveAndEnabled()) return;
    InputSystem* input = Input::Current();
    if (input == nullptr) return;
    if (IsInputLocked()) {
        DropPointers();
        return;
    }
    if (input->TouchCount() > 0) {
        // Touches take over from the mouse: its entry goes without an exit or up event, and the
        // mouse is not read while there are touches.
        pointers_.erase(kMousePointer);
        for (const Touch& touch : input->Touches()) {
            const bool pressed = touch.phase == TouchPhase::Began;
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            // An ignored finger is skipped up to and including its lift, which only takes it off
            // the list. A new press under the same id means the lift went unseen, so the finger is
            // taken off and handled as a fresh press.
            auto ignored = std::find(ignoredFingers_.begin(), ignoredFingers_.end(), touch.fingerId);
            if (ignored != ignoredFingers_.end()) {
                if (released || pressed) ignoredFingers_.erase(ignored);
                if (!pressed) continue;
            }
            // A finger first seen in the middle of its touch has no press to belong to, so it gets
            // no entry.
            if (!pressed && !pointers_.contains(touch.fingerId)) continue;
            PointerEventData& data = pointers_[touch.fingerId];
            data.pointerId = touch.fingerId;
            // Needs the previous position, so it must come before the next assignment.
            data.delta = pressed ? Vector2::Zero() : touch.position - data.position;
            data.position = touch.position;
            // Read before ProcessPointer, whose release path sends the exits and sets pointerEnter
            // to null.
            const bool wasOver = released && static_cast<bool>(data.pointerEnter);
            ProcessPointer(data, pressed, released, true);
            if (released) {
                if (wasOver) releasedOverUi_.push_back(touch.fingerId);
                pointers_.erase(touch.fingerId);
            }
        }
        return;
    }
    // Without touches no finger is down, so none is left to ignore.
    ignoredFingers_.clear();
    if (!input->MousePresent()) return;
    PointerEventData& data = pointers_[kMousePointer];
    const bool known = data.pointerId == kMousePointer;
    data.pointerId = kMousePointer;
    data.delta = known ? input->MousePosition() - data.position : Vector2::Zero();
    data.position = input->MousePosition();
    ProcessPointer(data, input->GetMouseButtonDown(0), input->GetMouseButtonUp(0), false);
}

// A press and a release in the same frame run both blocks in that order, so a fast mouse click is
// not lost. The release block returns early: its frame sends no further drag event.
void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, bool touch) {
    data.pointerCurrentRaycast = RaycastFirst(data);
    SceneObject* current = data.pointerCurrentRaycast.gameObject;
    data.used = false;

    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // A touch has no hover before it lands, so its enter is sent here, ahead of the down. The
        // mouse updates its hover after the press is handled.
        if (touch) HandlePointerExitAndEnter(data, current);

        SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // When no object takes the down, the nearest click handler still becomes the pressed
        // object, so a component that handles only clicks can be clicked.
        if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

        const float now = Time::UnscaledTime();
        if (newPressed != nullptr && data.pointerPress.TryGet() == newPressed && now - data.clickTime < kDoubleClickSeconds) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = current;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        if (SceneObject* drag = data.pointerDrag.TryGet()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }

    if (released) {
        SceneObject* press = data.pointerPress.TryGet();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // The pressed object must also be the nearest click handler under the release point.
        // Pressing a button's label and releasing on its icon clicks when both lead up to that
        // button; releasing outside it does not.
        if (press != nullptr && press == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        SceneObject* drag = data.pointerDrag.TryGet();
        if (drag != nullptr && data.dragging) {
            // The drop goes to what lies under the pointer and comes before the end drag, which
            // goes to the dragged object. During OnEndDrag pointerPress is already null, while
            // dragging is still true.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        if (drag != nullptr && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (touch) {
            HandlePointerExitAndEnter(data, nullptr);
        } else {
            HandlePointerExitAndEnter(data, current);
        }
        return;
    }

    // A touch keeps the hover it got at its press until it lifts, even when it slides off the
    // object.
    if (!touch) HandlePointerExitAndEnter(data, current);
    ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.TryGet();
    if (drag == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares, which saves the square root. With a threshold of 10, a move of (6, 8)
        // gives 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and does not.
        const bool past = !data.useDragThreshold ||
                          (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!past) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag is not a click, whoever handles both.
        data.eligibleForClick = false;
    }
    // When the drag belongs to another object, such as a scroll area around a pressed button, the
    // pressed one gets its up now. Clearing pointerPress keeps the release from sending it a
    // second one.
    if (SceneObject* press = data.pointerPress.TryGet(); press != nullptr && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    // A null newEnter goes on even if pointerEnter is null too, so that objects still listed in
    // hovered get their exit.
    if (data.pointerEnter.TryGet() == newEnter && newEnter != nullptr) return;
    // The chain of the new object, to find where the old and new chains meet.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = newEnter; o != nullptr; o = ParentOf(o)) chain.push_back(o);
    auto inChain = [&](SceneObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };

    SceneObject* common = nullptr;
    std::vector<Ref<SceneObject>> kept;
    // The list runs from the innermost object outwards, so the first entry also in the new chain
    // is where the two meet. Going from icon, panel, root to label, panel, root, the icon gets an
    // exit, the panel becomes common and only the label gets an enter.
    for (const auto& entry : data.hovered) {
        SceneObject* o = entry.TryGet();
        if (o == nullptr) continue;
        if (inChain(o)) {
            if (common == nullptr) common = o;
            kept.push_back(entry);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    std::vector<Ref<SceneObject>> hovered;
    for (SceneObject* o : chain) {
        if (o == common) break;
        hovered.emplace_back(o);
    }
    // Set before the enter calls, so their handlers already see the new object in the event data.
    data.pointerEnter = newEnter;
    for (const auto& entry : hovered) {
        if (SceneObject* o = entry.TryGet()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    // The kept ancestors go after the new objects, which keeps the list innermost first, as the
    // search for the common object needs.
    hovered.insert(hovered.end(), kept.begin(), kept.end());
    data.hovered = std::move(hovered);
}

ENGINE_REGISTER_TYPE(EventSystem, "Engine.UI.") {
    content::RegisterComponent<EventSystem>(module, names).Base<Component>();
}

} // namespace engine::ui
