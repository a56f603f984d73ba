/*
 * Plays the engine's voices by mixing their samples in SDL's audio callback. Start, Update and
 * Stop change voices_ on the caller's thread while Callback runs Mix on the device's thread, so
 * mutex_ guards each access to the map. A voice keeps its place as a fractional frame of its clip,
 * and Mix moves it on by a step made of sample rate and pitch. Mix itself removes a voice that
 * ends without looping, so Update and Stop accept an id that is already gone.
 */
#include "frontend/audio/SdlAudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace frontend {

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open(bool start) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("frontend: no sound, SDL audio did not start: ") + SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // Rate and channel count may differ from the request and are read back below. The format may
    // not, so SDL converts where needed and Mix can write floats.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (output->device_ == 0) {
        engine::Log::Warning(std::string("frontend: no sound, the audio device did not open: ") + SDL_GetError());
        return nullptr;
    }
    output->frequency_ = obtained.freq;
    output->channels_ = obtained.channels;
    // The device opens paused, so no callback runs before frequency_ and channels_ are set.
    if (start) SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for the device's thread, so no callback runs on a freed output.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioOutput::Start(std::uint64_t voice, const engine::AudioClip& clip, float time, bool loop) {
    if (clip.Pcm() == nullptr || clip.Samples() <= 0) return;
    Voice v;
    v.pcm = clip.Pcm();
    v.channels = clip.Channels();
    v.frames = static_cast<long long>(v.pcm->size()) / v.channels;
    // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz device gives 0.91875.
    v.rate = static_cast<double>(clip.Frequency()) / frequency_;
    v.position = std::clamp(static_cast<double>(time) * clip.Frequency(), 0.0, static_cast<double>(v.frames));
    v.loop = loop;
    const std::lock_guard lock(mutex_);
    // A voice already held under this id is replaced and starts over.
    voices_[voice] = std::move(v);
}

void SdlAudioOutput::Update(std::uint64_t voice, float volume, float pitch, bool paused) {
    const std::lock_guard lock(mutex_);
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::max(volume, 0.0f);
    // A pitch of 0 holds the voice in place, as Mix moves it only by a positive step.
    it->second.pitch = std::max(pitch, 0.0f);
    it->second.paused = paused;
}

void SdlAudioOutput::Stop(std::uint64_t voice) {
    const std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

int SdlAudioOutput::ActiveVoices() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void SdlAudioOutput::Mix(float* out, int frames) {
    // Voices are added into the buffer, so it has to start from silence.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels_, 0.0f);
    const std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const double step = v.rate * v.pitch;
        bool ended = false;
        if (!v.paused && step > 0.0 && v.volume <= 0.0f) {
            // Unheard, it still moves on as the engine's voice does, so it comes back in its place.
            v.position += step * frames;
            if (v.position >= static_cast<double>(v.frames)) {
                if (v.loop) {
                    v.position = std::fmod(v.position, static_cast<double>(v.frames));
                } else {
                    ended = true;
                }
            }
        } else if (!v.paused && step > 0.0) {
            const std::vector<float>& pcm = *v.pcm;
            for (int f = 0; f < frames; ++f) {
                if (v.position >= static_cast<double>(v.frames)) {
                    if (!v.loop) {
                        ended = true;
                        break;
                    }
                    // Keeps the part beyond the end: 1000.4 in a clip of 1000 frames goes on at
                    // 0.4, so a loop stays in time.
                    v.position = std::fmod(v.position, static_cast<double>(v.frames));
                }
                // Linear between this frame and the next (the first again when looping).
                const auto index = static_cast<long long>(v.position);
                // At position 10.25 the sample is 0.75 of frame 10 plus 0.25 of frame 11.
                const auto frac = static_cast<float>(v.position - static_cast<double>(index));
                long long next = index + 1;
                // Without a loop the last frame blends with itself, which keeps the index inside
                // the clip.
                if (next >= v.frames) next = v.loop ? 0 : index;
                float* frame = out + static_cast<std::ptrdiff_t>(f) * channels_;
                for (int c = 0; c < channels_; ++c) {
                    float sample = 0.0f;
                    // A mono device gets the average of the clip's channels.
                    if (channels_ == 1 && v.channels > 1) {
                        for (int s = 0; s < v.channels; ++s) {
                            sample += pcm[index * v.channels + s] * (1.0f - frac) + pcm[next * v.channels + s] * frac;
                        }
                        sample /= static_cast<float>(v.channels);
                    } else {
                        // A mono clip feeds every output channel; on a device with more channels
                        // than the clip, the extra ones repeat the clip's last.
                        const int s = std::min(c, v.channels - 1);
                        sample = pcm[index * v.channels + s] * (1.0f - frac) + pcm[next * v.channels + s] * frac;
                    }
                    frame[c] += sample * v.volume;
                }
                v.position += step;
            }
            // Ends the voice in this mix instead of the next, so ActiveVoices drops at once.
            if (!v.loop && v.position >= static_cast<double>(v.frames)) ended = true;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
    // Two voices at 0.8 and 0.7 add up to 1.5, which is cut to 1.0.
    for (float* p = out; p != out + static_cast<std::ptrdiff_t>(frames) * channels_; ++p) *p = std::clamp(*p, -1.0f, 1.0f);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // With two channels, 8192 bytes are 8192 / (4 * 2) = 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float) * static_cast<std::size_t>(output->channels_));
    output->Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace frontend
