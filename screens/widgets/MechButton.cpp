/*
 * Answers pointer events with a click sound and by switching lists of effect objects on and off.
 * The shows and hides all pass through the static SetActive. The isActiveHover_ flag links the
 * methods: the public setters change it, and OnPointerEnter reads it.
 */
#include "screens/widgets/MechButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Button.h"

namespace screens {

void MechButton::Awake() {
    // Every mech button clicks alike, whatever its template names.
    sfxName = ClickSfx;
    btn_ = GetComponent<engine::ui::Button>();
    // A hover switched on before Awake runs is lost here.
    isActiveHover_ = false;
}

void MechButton::OnPointerClick(engine::ui::PointerEventData&) {
    OnPlaySfx();
    SetActive(pressParticles, true);
}

void MechButton::OnPointerEnter(engine::ui::PointerEventData&) {
    const engine::ui::Button* button = btn_.TryGet();
    if (!isActiveHover_ || button == nullptr || !button->IsInteractable()) return;
    SetActive(hoverParticles, true);
}

// Checks neither the flag nor the button, so effects shown before hover was switched off still go
// when the pointer leaves.
void MechButton::OnPointerExit(engine::ui::PointerEventData&) { SetActive(hoverParticles, false); }

void MechButton::SetDefaultParticleActive(bool isActive) {
    isActiveHover_ = isActive;
    SetActive(defaultParticles, isActive);
}

void MechButton::EnableAppearParticle() { SetActive(appearParticles, true); }

void MechButton::SetDisableAllFx() {
    SetActive(appearParticles, false);
    // Goes through the setter so that the hover flag falls together with the default effects.
    SetDefaultParticleActive(false);
    SetActive(pressParticles, false);
}

void MechButton::SetActive(const Objects& objects, bool active) {
    for (const auto& object : objects) {
        if (auto* target = object.TryGet()) target->SetActive(active);
    }
}

ENGINE_REGISTER_TYPE(MechButton, "Corvale.") {
    engine::content::RegisterComponent<MechButton>(module, names)
        .Base<BaseMechSFX>()
        .Operation("SetDefaultParticleActive", &MechButton::SetDefaultParticleActive)
        .Operation("EnableAppearParticle", &MechButton::EnableAppearParticle)
        .Operation("SetDisableAllFx", &MechButton::SetDisableAllFx)
        .Operation("SetActiveHover", &MechButton::SetActiveHover);
}

} // namespace screens
