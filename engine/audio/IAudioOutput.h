#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// Where the audio system's voices are heard. The engine itself is silent; a window front-end
// implements this with a sound device. Called on the main thread: Start when a voice starts,
// Update when its volume, pitch or pause changed during a frame, Stop when it ends or is stopped.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual void Start(std::uint64_t voice, const AudioClip& clip, float time, bool loop) = 0;
    virtual void Update(std::uint64_t voice, float volume, float pitch, bool paused) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
};

} // namespace engine
