#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene. Its pause and volume are global, held by the current AudioSystem: the
// pause holds every voice where it is, the volume (0..1) scales everything heard. Without an
// audio system the getters give false and 1 and the setters throw InvalidOperationException.
class AudioListener : public Component {
public:
    static bool Pause();
    static void SetPause(bool paused);
    static float Volume();
    static void SetVolume(float volume);

    BOOST_DESCRIBE_CLASS(AudioListener, (Component), (), (), ())
};

} // namespace engine
