#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioClip;

// Plays sounds on its object through the current AudioSystem: its own clip (Play, looping when
// `loop`), and one-shots beside it (PlayOneShot). Disabling or destroying it stops everything it
// plays. With playOnAwake it plays its clip whenever it is enabled.
//
// The settings are described fields; the clip is set by code (documents name no sounds).
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // 0..1, clamped.
    float Volume() const { return volume; }
    void SetVolume(float value);
    // Playback speed; below 0 it stands still.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // The own clip's position in seconds; while it does not play, where the next Play starts.
    float Time() const;
    void SetTime(float seconds);
    // Whether anything of it plays and is not paused.
    bool IsPlaying() const;

    // Starts the clip from Time() (0 after a stop), ending what the clip played before; one-shots
    // go on. Without a clip nothing plays.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Ends everything it plays; the next Play starts at 0.
    void Stop();
    void Pause();
    void UnPause();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    std::shared_ptr<AudioClip> clip_;
    float startTime_ = 0.0f;

    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (), (), (volume, pitch, loop, mute, playOnAwake))
};

} // namespace engine
