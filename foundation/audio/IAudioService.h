#pragma once

#include <string>

namespace foundation {

// Sounds by asset key on pooled sources, one music track, and pause and resume of everything.
// The plays start in the background and return at once; the caller learns nothing of their end
// or failure.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual void PlaySound(const std::string& name, bool isLoop = false, float volumeScale = 1.0f,
                           float fadeSeconds = 1.0f, bool isAverage = false) = 0;
    virtual void StopAllSound() = 0;
    virtual void PlayPlayList(const std::string& musicName, bool random = false, float volumeScale = 1.0f,
                              float fadeSeconds = 1.0f, bool persist = false) = 0;
    virtual void PauseEverything() = 0;
    virtual void ResumeEverything() = 0;
};

} // namespace foundation
