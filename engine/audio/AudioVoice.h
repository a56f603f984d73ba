#pragma once

#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioSource;

// One sound playing on a source: the source's own clip (Play) or a one-shot (PlayOneShot).
struct AudioVoice {
    std::uint64_t id = 0;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    bool oneShot = false;
    // Multiplies the source's volume: PlayOneShot's volume scale, or what the sound manager sets.
    float volumeScale = 1.0f;
    // Position in the clip, seconds.
    float time = 0.0f;
    // Seconds played since the start, loops included.
    float played = 0.0f;
    bool paused = false;
};

enum class AudioEventKind { Started, Ended, Stopped };

// A line of the audio system's log: a voice started, reached its end, or was stopped.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Started;
    std::uint64_t voice = 0;
    std::string clip;
    // The source's object name.
    std::string source;
    bool oneShot = false;
    // Seconds played when it ended or stopped.
    float played = 0.0f;
    int frame = 0;
};

} // namespace engine
