#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

// The base of the widgets a player presses. Interactable only when its own flag is set, it is
// active and enabled, and no CanvasGroup above it turns interaction off.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const;

    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool interactable = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;

    BOOST_DESCRIBE_CLASS(Selectable, (Component), (), (), (interactable))
};

} // namespace engine::ui
