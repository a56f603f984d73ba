/*
 * Passes playback calls on to the current AudioSystem, which owns the voices; the component keeps
 * only its clip, its settings and the position the next Play starts from. The system reads volume,
 * pitch, mute and loop from the source as it advances, so changing them affects voices already
 * playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

float AudioSource::Time() const {
    const AudioSystem* system = AudioSystem::Current();
    const AudioVoice* voice = system != nullptr ? system->MainVoice(*this) : nullptr;
    return voice != nullptr ? voice->time : startTime_;
}

void AudioSource::SetTime(float seconds) {
    // A playing clip jumps there; otherwise the next Play starts there.
    AudioSystem* system = AudioSystem::Current();
    if (const AudioVoice* voice = system != nullptr ? system->MainVoice(*this) : nullptr) {
        system->SetVoiceTime(voice->id, seconds);
    } else {
        // No upper bound here, since the clip may still change; AudioSystem::Start caps it.
        // SetTime(9) before playing a 4-second clip starts it at 4.
        startTime_ = std::max(seconds, 0.0f);
    }
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr && system->IsPlaying(*this);
}

void AudioSource::Play() {
    if (AudioSystem* system = AudioSystem::Current()) system->Play(*this);
    // Must come after the system's Play, which reads the value; it also clears it when no system
    // is current.
    startTime_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (AudioSystem* system = AudioSystem::Current()) system->PlayOneShot(*this, std::move(clip), volumeScale);
}

void AudioSource::Stop() {
    if (AudioSystem* system = AudioSystem::Current()) system->Stop(*this);
    startTime_ = 0.0f;
}

void AudioSource::Pause() {
    if (AudioSystem* system = AudioSystem::Current()) system->Pause(*this);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = AudioSystem::Current()) system->UnPause(*this);
}

void AudioSource::OnEnable() {
    // Play resets the start time even without a clip, so it is not called then.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// A document's volume goes through the setter's clamp.
ENGINE_REGISTER_TYPE(AudioSource, "Engine.") {
    content::RegisterComponent<AudioSource>(module, names)
        .Base<Component>()
        .FieldsChanged([](AudioSource& source) { source.SetVolume(source.Volume()); });
}

} // namespace engine
