#pragma once

#include "foundation/audio/ObservableValue.h"
#include "foundation/userdata/ILocalData.h"

#include <boost/describe/class.hpp>

namespace foundation {

// The player's sound settings, stored under "LD-SoundSetting". The audio service follows
// MusicValue and SoundValue; the settings screen uses the rest.
class SoundSetting : public ILocalData {
public:
    ObservableValue<bool> MasterVolume{true};
    ObservableValue<bool> MuteMusic{false};
    ObservableValue<bool> MuteSound{false};
    ObservableValue<float> MusicValue{1.0f};
    ObservableValue<float> SoundValue{1.0f};

    // A first run keeps the values above.
    void Init() override {}

    BOOST_DESCRIBE_CLASS(SoundSetting, (), (MasterVolume, MuteMusic, MuteSound, MusicValue, SoundValue), (), ())
};

} // namespace foundation
