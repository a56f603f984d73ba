#include "template_screens/widgets/QentroOnOffButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

engine::ui::Button* QentroOnOffButton::Button() const { return GetSceneObject()->GetComponent<engine::ui::Button>(); }

void QentroOnOffButton::SetOnOff(bool on) {
    isOn = on;
    for (const auto& object : onObjects) object->SetActive(on);
    for (const auto& object : offObjects) object->SetActive(!on);
}

ENGINE_REGISTER_TYPE(QentroOnOffButton, "Qentro.") {
    engine::content::RegisterComponent<QentroOnOffButton>(module, names).Base<engine::Component>();
}

} // namespace template_screens
