/*
 * Forwards the static pause and volume calls to whichever AudioSystem is current at that moment.
 * Nothing is stored here, so a value set while one system is current is not carried over to
 * another.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"

namespace engine {

namespace {
// Used by the setters: with no system to hold it the value would be lost, so they throw where the
// getters fall back.
AudioSystem& RequireSystem() {
    AudioSystem* system = AudioSystem::Current();
    if (system == nullptr) throw InvalidOperationException("There is no audio system to hear the listener.");
    return *system;
}
} // namespace

bool AudioListener::Pause() {
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr && system->ListenerPaused();
}

void AudioListener::SetPause(bool paused) { RequireSystem().SetListenerPaused(paused); }

float AudioListener::Volume() {
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? system->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) { RequireSystem().SetListenerVolume(volume); }

ENGINE_REGISTER_TYPE(AudioListener, "Engine.") {
    content::RegisterComponent<AudioListener>(module, names).Base<Component>();
}

} // namespace engine
