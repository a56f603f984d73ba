#pragma once

#include "engine/content/PersistentEvent.h"
#include "engine/events/Action.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A Selectable that is clicked. A click (or Press) while interactable runs the template-bound
// calls of the document's onClick first, then the listeners code added at run time with
// OnClick().Add. Cloning a button copies the bound calls, never the run-time listeners.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Run-time listeners.
    Action<>& OnClick() { return clicked_; }
    // The template-bound calls.
    const content::PersistentEvent& OnClickCalls() const { return onClick; }
    content::PersistentEvent& OnClickCalls() { return onClick; }

    // Clicks it as a player would, if it is interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    content::PersistentEvent onClick;
    Action<> clicked_;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), (onClick))
};

} // namespace engine::ui
