/*
 * Tracks the voices started through it and works out their volume scale from the global volumes,
 * their own scale and their fade. A play call starts the voice in the AudioSystem, then Add stores
 * an entry and Apply sends the scale to the system. Entries hold voice ids, not pointers, because
 * voices also end without the manager being told; Add and Advance drop the entries whose voice is
 * gone.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace engine {

SoundManager::SoundManager(AudioSystem& system) : system_(system), scenes_(SceneManager::Current()) {
    if (scenes_ != nullptr) {
        // The handler holds only a weak reference to alive_, so it can tell that the manager is
        // gone before touching `this`.
        sceneLoaded_ = scenes_->SceneLoaded.Add([this, alive = std::weak_ptr<bool>(alive_)](Scene& scene,
                                                                                            LoadSceneMode mode) {
            if (!alive.expired()) OnSceneLoaded(scene, mode);
        });
    }
}

SoundManager::~SoundManager() {
    alive_.reset();
    // Made after the scene manager and gone before it; a stale one is not touched.
    if (scenes_ != nullptr && SceneManager::Current() == scenes_) scenes_->SceneLoaded.Remove(sceneLoaded_);
}

SoundManager* SoundManager::Current() {
    AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? &system->Sounds() : nullptr;
}

void SoundManager::PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip) {
    // The global volume is passed in directly, so the voice starts at the right level before Add
    // applies the same value.
    const std::uint64_t voice = system_.PlayOneShot(source, std::move(clip), soundVolume_);
    if (voice != 0) Add({Kind::OneShot, voice, 1.0f, 0.0f, 0.0f, false});
}

void SoundManager::PlayLoopingSound(AudioSource& source, float volumeScale, float fadeSeconds) {
    // Set before Play, because the output is given the loop flag when the voice starts. The source
    // stays looping afterwards.
    source.SetLoop(true);
    const std::uint64_t voice = system_.Play(source);
    if (voice != 0) Add({Kind::LoopingSound, voice, volumeScale, fadeSeconds, 0.0f, false});
}

void SoundManager::PlayLoopingMusic(AudioSource& source, float volumeScale, float fadeSeconds, bool persist) {
    source.SetLoop(true);
    const std::uint64_t voice = system_.Play(source);
    if (voice != 0) Add({Kind::Music, voice, volumeScale, fadeSeconds, 0.0f, persist});
}

void SoundManager::Add(Entry entry) {
    // A source's own voice restarted by Play replaces the entry of the voice it ended.
    std::erase_if(entries_, [this](const Entry& e) { return system_.FindVoice(e.voice) == nullptr; });
    entries_.push_back(entry);
    Apply(entries_.back());
}

void SoundManager::StopLoopingMusic(AudioSource& source) { Stop(Kind::Music, &source); }
void SoundManager::StopAllLoopingSounds() { Stop(Kind::LoopingSound); }
void SoundManager::StopAllOneShotSounds() { Stop(Kind::OneShot); }

void SoundManager::Stop(Kind kind, const AudioSource* source) {
    std::vector<std::uint64_t> voices;
    std::erase_if(entries_, [&](const Entry& entry) {
        if (entry.kind != kind) return false;
        if (source != nullptr) {
            const AudioVoice* voice = system_.FindVoice(entry.voice);
            // An entry whose voice has ended no longer leads to a source, so it is left for the
            // next Add or Advance to drop.
            if (voice == nullptr || voice->source.TryGet() != source) return false;
        }
        voices.push_back(entry.voice);
        return true;
    });
    // The entries are already gone here; ids of voices that ended earlier are ignored by the
    // system.
    for (const auto voice : voices) system_.StopVoice(voice);
}

void SoundManager::PauseAll() {
    // Reaches only voices with an entry; what a source started by its own Play is untouched.
    for (const auto& entry : entries_) system_.SetVoicePaused(entry.voice, true);
}

void SoundManager::ResumeAll() {
    // Also resumes a tracked voice that was paused through its source, as both use the same flag.
    for (const auto& entry : entries_) system_.SetVoicePaused(entry.voice, false);
}

void SoundManager::SetGlobalSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyAll();
}

void SoundManager::SetGlobalMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyAll();
}

void SoundManager::Apply(const Entry& entry) {
    const float global = entry.kind == Kind::Music ? musicVolume_ : soundVolume_;
    // With music volume 0.5, scale 0.8 and 1 of 4 fade seconds done, the voice scale is 0.5 * 0.8
    // * 0.25 = 0.1. No fade time means full level at once and avoids dividing by zero.
    const float fade = entry.fadeSeconds > 0.0f ? std::min(entry.faded / entry.fadeSeconds, 1.0f) : 1.0f;
    system_.SetVoiceScale(entry.voice, global * entry.volumeScale * fade);
}

void SoundManager::ApplyAll() {
    for (const auto& entry : entries_) Apply(entry);
}

void SoundManager::Advance(float unscaledDelta, bool listenerPaused) {
    // Runs even while the listener is paused, and must come before the loop below, which uses
    // FindVoice's result without a null check.
    std::erase_if(entries_, [this](const Entry& e) { return system_.FindVoice(e.voice) == nullptr; });
    if (listenerPaused) return;
    for (auto& entry : entries_) {
        if (entry.faded >= entry.fadeSeconds || system_.FindVoice(entry.voice)->paused) continue;
        // Capped to land exactly on fadeSeconds, so the test above skips the entry from then on.
        entry.faded = std::min(entry.faded + unscaledDelta, entry.fadeSeconds);
        Apply(entry);
    }
}

void SoundManager::OnSceneLoaded(Scene&, LoadSceneMode mode) {
    // Other load modes keep the music playing. Looping sounds and one-shots are not stopped here
    // in any mode.
    if (mode != LoadSceneMode::Single) return;
    std::vector<std::uint64_t> voices;
    std::erase_if(entries_, [&](const Entry& entry) {
        if (entry.kind != Kind::Music || entry.persist) return false;
        voices.push_back(entry.voice);
        return true;
    });
    for (const auto voice : voices) system_.StopVoice(voice);
}

} // namespace engine
