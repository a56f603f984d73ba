#include "screens/widgets/BaseMechSFX.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/AudioService.h"

namespace screens {

void BaseMechSFX::ConvertClipToString() {
    if (obj.IsEmpty()) return;
    // A sound's name is its file's: the key's last segment.
    const auto slash = obj.key.rfind('/');
    sfxName = slash == std::string::npos ? obj.key : obj.key.substr(slash + 1);
    obj = {};
}

void BaseMechSFX::OnPlaySfx() {
    if (sfxName.empty()) {
        engine::Log::Error(Name() + " missing sfx");
        return;
    }
    // Before the composition root has made the service there is nothing to play through.
    if (auto* audio = foundation::AudioService::Instance()) audio->PlaySound(sfxName, false, 1.0f, 1.0f, false);
}

ENGINE_REGISTER_TYPE(BaseMechSFX, "Corvale.") {
    engine::content::RegisterComponent<BaseMechSFX>(module, names).Base<engine::Component>();
}

} // namespace screens
