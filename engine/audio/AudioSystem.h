#pragma once

#include "engine/audio/AudioVoice.h"
#include "engine/runtime/PhaseHandlers.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioSource;
class IAudioOutput;
class Runtime;
class SoundManager;

// The engine's sound: every voice that plays, on which source, how far it is and how loud. It is
// silent and exact, so tests assert what would be heard (Voices, EffectiveVolume, Log); a sound
// device plugs in behind IAudioOutput.
//
// Voices advance at the start of each frame by the frame's unscaled delta times the source's
// pitch: sound does not slow down or stop with the time scale, as on the original engine. The
// listener's pause holds every voice (and the sound manager's fades) where it is. A voice that
// reaches its clip's end (not looping) ends; one whose source is gone stops.
//
// One per runtime, made after it (and after the scene manager, whose scene loads the sound
// manager follows) and destroyed before them; AudioSystem::Current() while it lives. Without one
// nothing plays. Main thread only.
class AudioSystem {
public:
    // First in the frame's Input phase: what ended is known before this frame's updates.
    static constexpr int kAdvanceOrder = -1000;

    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    // The audio listener's global pause and volume (0..1, clamped).
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    SoundManager& Sounds() { return *sounds_; }

    // Restarts the source's own voice with its clip from its start time; 0 (nothing plays)
    // without a clip.
    std::uint64_t Play(AudioSource& source);
    // A voice of `clip` beside the source's own, at the source's volume times volumeScale.
    // 0 without a clip.
    std::uint64_t PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale);
    // Every voice of the source.
    void Stop(const AudioSource& source);
    void Pause(const AudioSource& source);
    void UnPause(const AudioSource& source);

    void StopVoice(std::uint64_t voice);
    void SetVoicePaused(std::uint64_t voice, bool paused);
    void SetVoiceScale(std::uint64_t voice, float volumeScale);
    // Within the clip (clamped to its length).
    void SetVoiceTime(std::uint64_t voice, float seconds);
    // Null when the voice has ended or was stopped.
    const AudioVoice* FindVoice(std::uint64_t voice) const;
    // The source's own voice (not a one-shot), or null.
    const AudioVoice* MainVoice(const AudioSource& source) const;
    // Whether any voice of the source plays and is not paused.
    bool IsPlaying(const AudioSource& source) const;

    // What plays now (paused voices included), in start order.
    const std::vector<AudioVoice>& Voices() const { return voices_; }
    // The listener's volume times the source's (0 when muted or gone) times the voice's scale.
    float EffectiveVolume(const AudioVoice& voice) const;
    // Every start, end and stop so far, in order.
    const std::vector<AudioEvent>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    void SetOutput(std::shared_ptr<IAudioOutput> output) { output_ = std::move(output); }

private:
    struct Heard {
        float volume = -1.0f;
        float pitch = -1.0f;
        bool paused = false;
    };

    std::uint64_t Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale,
                        float time);
    void Advance();
    AudioVoice* Find(std::uint64_t voice);
    void Record(AudioEventKind kind, const AudioVoice& voice);
    void Finish(std::uint64_t voice, AudioEventKind kind);
    // Tells the output what changed about the voice since it last heard.
    void Tell(const AudioVoice& voice);

    Runtime& runtime_;
    AudioSystem* previous_ = nullptr;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1.0f;
    std::uint64_t nextVoice_ = 1;
    std::vector<AudioVoice> voices_;
    // What the output last heard of each voice.
    std::unordered_map<std::uint64_t, Heard> heard_;
    std::vector<AudioEvent> log_;
    std::shared_ptr<IAudioOutput> output_;
    std::unique_ptr<SoundManager> sounds_;
    PhaseHandle handle_;
};

} // namespace engine
