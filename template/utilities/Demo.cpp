/*
 * Puts a flag from the scene's CountryFlags on the image beside this component. Start and _Next
 * differ only in the pick they pass to ShowFlag, which looks up the image and the catalogue anew
 * on each call.
 */
#include "template/utilities/Demo.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Object.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Image.h"
#include "template/utilities/CountryFlags.h"

namespace game_template {

namespace {

// The first catalogue in the scene picks the flag for the image beside the demo.
template <class Pick>
void ShowFlag(engine::Component& demo, Pick pick) {
    auto* image = demo.GetComponent<engine::ui::Image>();
    auto* flags = engine::Object::FindObjectOfType<CountryFlags>();
    // Without an image or a catalogue the pick is not even called.
    if (image != nullptr && flags != nullptr) image->SetSprite(pick(*flags));
}

} // namespace

void Demo::Start() {
    ShowFlag(*this, [](const CountryFlags& flags) { return flags.GetLocalDeviceFlagByDeviceLang(); });
}

void Demo::_Next() {
    ShowFlag(*this, [](const CountryFlags& flags) { return flags.GetRandomFlag(); });
}

ENGINE_REGISTER_TYPE(Demo, "Qentro.") {
    engine::content::RegisterComponent<Demo>(module, names).Operation("_Next", &Demo::_Next);
}

} // namespace game_template
