/*
 * Keeps the on/off flag and switches two object groups to opposite states, passing over references
 * that yield no object.
 */
#include "template_screens/widgets/QentroOnOffButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

// Both groups are set even when the state is unchanged, so a repeated call also corrects objects
// switched elsewhere.
void QentroOnOffButton::SetOnOff(bool on) {
    isOn = on;
    for (const auto& object : onObjects) {
        if (auto* live = object.TryGet()) live->SetActive(on);
    }
    for (const auto& object : offObjects) {
        if (auto* live = object.TryGet()) live->SetActive(!on);
    }
}

ENGINE_REGISTER_TYPE(QentroOnOffButton, "Qentro.") {
    engine::content::RegisterComponent<QentroOnOffButton>(module, names).Base<engine::Component>();
}

} // namespace template_screens
