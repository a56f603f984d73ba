/*
 * Holds an on/off state, shows it by enabling the graphic, and lets an optional group overrule a
 * change. Clicks, Press and the public setters all end in Set, which consults the group before it
 * updates the graphic and reports the change. A toggle is registered with its group while active,
 * through JoinGroup or OnEnable.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* value) {
    // Joining comes first, because NotifyToggleOn throws for a toggle whose group is a different
    // one.
    JoinGroup(value);
    // A toggle that joins while on claims the group.
    if (value != nullptr && isOn && IsActiveAndEnabled()) value->NotifyToggleOn(*this);
}

void Toggle::JoinGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.TryGet()) old->UnregisterToggle(*this);
    group = value;
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (value != nullptr && IsActiveAndEnabled()) value->RegisterToggle(*this);
}

void Toggle::SetGraphic(Graphic* value) {
    graphic = value;
    PlayEffect();
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn == value) return;
    // Stored before the group is asked: when B replaces A, A's own Set must find B already on, or
    // A would refuse to turn off.
    isOn = value;
    ToggleGroup* owner = group.TryGet();
    if (owner != nullptr && IsActiveAndEnabled()) {
        // Turning the last one off is refused without allowSwitchOff.
        if (isOn || (!owner->AnyTogglesOn() && !owner->AllowSwitchOff())) {
            isOn = true;
            owner->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect();
    // A refused switch-off has put isOn back to true, so it differs from value and no callback is
    // sent.
    if (sendCallback && isOn == value) onValueChanged_.Invoke(isOn);
}

void Toggle::PlayEffect() {
    if (Graphic* mark = graphic.TryGet()) mark->SetEnabled(isOn);
}

void Toggle::Press() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Toggle::OnEnable() {
    if (ToggleGroup* owner = group.TryGet()) {
        owner->RegisterToggle(*this);
        if (isOn) owner->NotifyToggleOn(*this);
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* owner = group.TryGet()) owner->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group.TryGet()) owner->UnregisterToggle(*this);
}

ENGINE_REGISTER_TYPE(Toggle, "Engine.UI.") {
    content::RegisterComponent<Toggle>(module, names).Base<Selectable>().Operation("Press", &Toggle::Press);
}

} // namespace engine::ui
