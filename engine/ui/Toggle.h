#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

// A Selectable that a click turns on or off. In a group the group decides: turning one on turns
// the others off, and without allowSwitchOff the last one on cannot be turned off. The graphic
// (a check mark) is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Action<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group.TryGet(); }
    // Leaves the old group and joins the new one (null for none).
    void SetGroup(ToggleGroup* value);

    Graphic* GetGraphic() const { return graphic.TryGet(); }
    void SetGraphic(Graphic* value);

    // Clicks it as a player would, if it is interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect();
    void JoinGroup(ToggleGroup* value);

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    Action<bool> onValueChanged_;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (), (), (isOn, group, graphic))
};

} // namespace engine::ui
