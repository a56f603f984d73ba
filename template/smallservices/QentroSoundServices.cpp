/*
 * Plays sounds by key through the shared audio service, with the win and lose calls supplying
 * their own keys.
 */
#include "template/smallservices/QentroSoundServices.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/AudioService.h"

namespace game_template {

// The key comes from a virtual method, so a subclass can change the jingle without replacing this
// call.
void QentroSoundServices::PlaySoundWin() { PlaySound(KeySoundWin()); }

void QentroSoundServices::PlaySoundLose() { PlaySound(KeySoundLose()); }

void QentroSoundServices::PlaySound(const std::string& key) {
    // With no audio service instance the request is dropped silently.
    if (auto* audio = foundation::AudioService::Instance()) audio->PlaySound(key, false, 1.0f, 1.0f, false);
}

void QentroSoundServices::StopSound(const std::string& /*key*/) {
    if (auto* audio = foundation::AudioService::Instance()) audio->StopAllSound();
}

ENGINE_REGISTER_TYPE(QentroSoundServices, "Qentro.") {
    module.Class<QentroSoundServices>(names);
    engine::di::Injectable<QentroSoundServices>();
}

} // namespace game_template
