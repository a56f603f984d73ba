#pragma once

#include "engine/audio/IAudioOutput.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace frontend {

// The audio system's voices heard through an SDL audio device: each voice plays its clip's samples
// (clips read with ClipData::Samples; one without samples is silent) at its volume and pitch,
// looping or once, held while paused (a muted one moves on, as the engine's voice does), mixed
// into the device's float frames. The engine tells it on the main thread; the device's thread
// mixes; a lock keeps the two apart.
class SdlAudioOutput : public engine::IAudioOutput {
public:
    // The default device of the current SDL audio driver (SDL_AUDIODRIVER picks another), float
    // frames at 48 kHz stereo unless the device prefers other rates or channels. Null, with the
    // reason logged, when there is no sound device. A device not started stays silent and mixes
    // only through Mix (tests).
    static std::shared_ptr<SdlAudioOutput> Open(bool start = true);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Start(std::uint64_t voice, const engine::AudioClip& clip, float time, bool loop) override;
    void Update(std::uint64_t voice, float volume, float pitch, bool paused) override;
    void Stop(std::uint64_t voice) override;

    // Mixes the next `frames` frames (Channels() samples each) into `out`, replacing what it held:
    // what the device's thread calls.
    void Mix(float* out, int frames);
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Voices that have samples left to play.
    int ActiveVoices() const;

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> pcm;
        int channels = 1;
        long long frames = 0;
        // Source frames per output frame at pitch 1.
        double rate = 1.0;
        double position = 0.0;
        float volume = 0.0f;
        float pitch = 1.0f;
        bool paused = false;
        bool loop = false;
    };

    SdlAudioOutput() = default;
    static void Callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    int frequency_ = 48000;
    int channels_ = 2;
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, Voice> voices_;
};

} // namespace frontend
