/*
 * Lets code attach callbacks to an object's pointer events without writing a component for them.
 * Each handler method turns its event into an id for Execute, which runs the matching entries. The
 * component implements every handler interface, so while enabled it takes each kind of event that
 * reaches its object, with or without an entry for it, and the event does not go on to a parent.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <vector>

namespace engine::ui {

// The pointer events an EventTrigger entry answers, with the engine's numbering.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

// Passes the event system's pointer events on to callbacks, entry by entry: every entry of the
// event's id runs, in list order, with the event's data.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // May be left empty: Execute skips an entry without a callable.
        std::function<void(PointerEventData&)> callback;
    };

    // Set by code (ExtensionMethods::AddEventEntry and the like).
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    // Being a drag handler makes this object the drag target of a press on it, so a scroll area
    // further up gets no drag from there.
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Execute(EventTriggerType::Drop, eventData); }

private:
    // Entries appended by a callback wait for the next event, as the count is taken at the start.
    // Each callback is copied before it runs, so it may change the list it came from.
    void Execute(EventTriggerType id, PointerEventData& eventData);

    BOOST_DESCRIBE_CLASS(EventTrigger, (Component), (), (), ())
};

} // namespace engine::ui
