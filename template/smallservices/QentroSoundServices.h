#pragma once

#include <string>

namespace game_template {

// The win and lose jingles and one-shot sounds of the screens, through the audio service's
// single instance.
class QentroSoundServices {
public:
    virtual ~QentroSoundServices() = default;

    virtual std::string KeySoundWin() const { return "victory"; }
    virtual std::string KeySoundLose() const { return "lose"; }

    void PlaySoundWin();
    void PlaySoundLose();
    // Once, not looped, at volume scale 1 with a 1 s fade.
    void PlaySound(const std::string& key);
    // Stops every sound: the audio service has no stop by key.
    void StopSound(const std::string& key);
};

} // namespace game_template
