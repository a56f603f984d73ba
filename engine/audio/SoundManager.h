#pragma once

#include "engine/events/Action.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;
class AudioSystem;

// The sound and music manager the game's audio service plays through: one-shot sounds, looping
// sounds and looping music on sources it is handed, two global volumes applied to all of it, fades
// in, and pause and resume of everything it plays. Volumes: a sound is heard at the global sound
// volume (a looping one also times its volume scale and its fade), music at the global music volume
// times its scale and fade; the source's own volume multiplies that. Fades rise linearly from
// silence over their seconds on the audio system's (unscaled) clock; a paused voice's fade waits.
// Music started without `persist` stops when a scene is loaded in Single mode.
//
// Owned by the AudioSystem; SoundManager::Current() is the current system's. Main thread only.
class SoundManager {
public:
    explicit SoundManager(AudioSystem& system);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The current audio system's manager, or null.
    static SoundManager* Current();

    // The clip once beside whatever the source plays.
    void PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip);
    // The source's clip, looping. Without a clip nothing plays.
    void PlayLoopingSound(AudioSource& source, float volumeScale, float fadeSeconds);
    void PlayLoopingMusic(AudioSource& source, float volumeScale, float fadeSeconds, bool persist);
    // The music playing on the source.
    void StopLoopingMusic(AudioSource& source);
    void StopAllLoopingSounds();
    void StopAllOneShotSounds();
    void PauseAll();
    void ResumeAll();

    // 0..1, clamped; applied at once to what plays.
    float GlobalSoundVolume() const { return soundVolume_; }
    void SetGlobalSoundVolume(float volume);
    float GlobalMusicVolume() const { return musicVolume_; }
    void SetGlobalMusicVolume(float volume);

private:
    friend class AudioSystem;

    enum class Kind { OneShot, LoopingSound, Music };
    struct Entry {
        Kind kind;
        std::uint64_t voice;
        float volumeScale;
        float fadeSeconds;
        float faded;
        bool persist;
    };

    void Add(Entry entry);
    void Stop(Kind kind, const AudioSource* source = nullptr);
    void Apply(const Entry& entry);
    void ApplyAll();
    // The system's frame step: forgets what ended, advances fades.
    void Advance(float unscaledDelta, bool listenerPaused);
    void OnSceneLoaded(Scene& scene, LoadSceneMode mode);

    AudioSystem& system_;
    std::vector<Entry> entries_;
    float soundVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    SceneManager* scenes_ = nullptr;
    Action<Scene&, LoadSceneMode>::Handler sceneLoaded_;
    // The scene handler checks it, in case the scene manager outlives this manager unexpectedly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
